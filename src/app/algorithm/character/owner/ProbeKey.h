#pragma once
// The key of one probe point: its kind and its number within the kind.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "app/algorithm/character/owner/ProbeKind.h"

namespace app::algorithm::character::owner {

struct ProbeKey {
    ProbeKind kind = PROBE_NONE;
    std::uint8_t index = 0;

    bool operator==(const ProbeKey& other) const { return kind == other.kind && index == other.index; }
    bool operator!=(const ProbeKey& other) const { return !(*this == other); }

    // 64-bit FNV-1a over the four bytes of kind, least significant first, then index.
    std::uint64_t hash() const;
};

}  // namespace app::algorithm::character::owner

namespace std {
template <>
struct hash<app::algorithm::character::owner::ProbeKey> {
    size_t operator()(const app::algorithm::character::owner::ProbeKey& key) const {
        return static_cast<size_t>(key.hash());
    }
};
}  // namespace std
