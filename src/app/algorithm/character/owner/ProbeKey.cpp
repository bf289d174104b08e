/*
 * Hashes a probe key with 64-bit FNV-1a, so keys can index unordered containers through the
 * std::hash specialisation in the header.
 */
#include "app/algorithm/character/owner/ProbeKey.h"

namespace app::algorithm::character::owner {

namespace {
constexpr std::uint64_t FNV_OFFSET_BASIS = 0xCBF29CE484222325ull;
constexpr std::uint64_t FNV_PRIME = 0x100000001B3ull;
}  // namespace

std::uint64_t ProbeKey::hash() const {
    const auto kindBits = static_cast<std::uint32_t>(kind);
    // Shifts, not memory layout, fix the byte order on every platform; PROBE_BOTTOM (5) with index
    // 2 gives the bytes 5, 0, 0, 0, 2.
    const std::uint8_t bytes[] = {
        static_cast<std::uint8_t>(kindBits),
        static_cast<std::uint8_t>(kindBits >> 8),
        static_cast<std::uint8_t>(kindBits >> 16),
        static_cast<std::uint8_t>(kindBits >> 24),
        index,
    };
    std::uint64_t hash = FNV_OFFSET_BASIS;
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= FNV_PRIME;
    }
    return hash;
}

}  // namespace app::algorithm::character::owner
