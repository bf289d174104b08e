#include "app/algorithm/atomic/binary/AddressScraper.h"

#include <utility>

#include "app/raw/bg/ScreenRecord.h"

namespace app::algorithm::atomic::binary {

using app::raw::bg::ScreenRecord;

std::vector<char> AddressScraper::_mapBytes;
std::unordered_map<std::uint64_t, std::uint16_t> AddressScraper::_addressIndex;

AddressScraper::AddressScraper(std::vector<char> mapBytes) {
    if (!_mapBytes.empty() && _mapBytes == mapBytes) {
        return;
    }
    _mapBytes = std::move(mapBytes);
    rebuildIndex();
}

int AddressScraper::indexOf(std::size_t address) {
    const auto found = _addressIndex.find(address);
    return found == _addressIndex.end() ? -1 : static_cast<int>(found->second);
}

// Every record, a trailing part that reaches its address byte included, adds its address; later
// records overwrite earlier ones. A trailing part too short to hold the address byte adds nothing.
void AddressScraper::rebuildIndex() {
    _addressIndex.clear();
    for (std::size_t start = 0; start < _mapBytes.size(); start += ScreenRecord::SIZE) {
        if (_mapBytes.size() - start <= ScreenRecord::address) {
            break;
        }
        const auto address = static_cast<unsigned char>(_mapBytes[start + ScreenRecord::address]);
        const auto record = static_cast<unsigned char>(_mapBytes[start + ScreenRecord::recordIndex]);
        _addressIndex[address] = record;
    }
}

}  // namespace app::algorithm::atomic::binary
