#pragma once
// The address index is the process's: a fuzz input that built one frees it again before it returns, so
// that the next input does not free what this one allocated. libFuzzer checks for leaks only after an
// input that allocated more than it freed.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/algorithm/atomic/binary/AddressScraper.h"

inline void forgetTheAddressIndex() {
    using app::algorithm::atomic::binary::AddressScraper;
    // New ones: clear() would keep their memory.
    AddressScraper::_mapBytes = std::vector<char>();
    AddressScraper::_addressIndex = std::unordered_map<std::uint64_t, std::uint16_t>();
}
