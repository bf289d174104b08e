#include "app/algorithm/extension/bg/RecordHeader.h"

#include <cstdint>

#include "app/algorithm/atomic/binary/AddressScraper.h"
#include "app/raw/bg/ScreenRecord.h"

namespace app::algorithm::extension::bg {

using atomic::binary::AddressScraper;
using raw::bg::ScreenRecord;

int readHeaderByte(int record, std::size_t field) {
    const auto& bytes = AddressScraper::_mapBytes;
    const std::uint64_t offset =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(record)) * ScreenRecord::SIZE;
    // A trailing part of a record may end before the field; it reads as outside too.
    if (offset >= bytes.size() || field >= bytes.size() - offset) {
        return -1;
    }
    return static_cast<unsigned char>(bytes[offset + field]);
}

}  // namespace app::algorithm::extension::bg
