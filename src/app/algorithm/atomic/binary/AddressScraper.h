#pragma once
// Turns a screen address into the index of the map record that carries it. One process-wide copy of
// the map bytes and one index built from it; constructing a scraper from the bytes a user holds brings
// both up to date, and indexOf answers from the index.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace app::algorithm::atomic::binary {

class AddressScraper {
public:
    explicit AddressScraper(std::vector<char> mapBytes);

    // The record index stored for the address, or -1 when no record carries it.
    static int indexOf(std::size_t address);

    // The bytes the index was last built from; readers check offsets against its length.
    static std::vector<char> _mapBytes;
    static std::unordered_map<std::uint64_t, std::uint16_t> _addressIndex;

private:
    static void rebuildIndex();
};

}  // namespace app::algorithm::atomic::binary
