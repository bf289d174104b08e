/*
 * Reads a whole map file as raw bytes into _data. load runs read under the error trap, so the
 * exceptions read throws for an unopenable path or an oversized screen count come back as false.
 */
#include "app/raw/bg/MapStruct.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/raw/bg/ScreenRecord.h"
#include "platform/Path.h"
#include "terminal/ErrorTrap.h"

namespace app::raw::bg {

bool MapStruct::load(std::wstring path, std::uint64_t screens) {
    return terminal::runGuarded([this, path, screens] { read(path, screens); });
}

void MapStruct::read(const std::wstring& path, std::uint64_t screens) {
    const std::string nativePath = platform::nativePath(path);
    std::error_code ignored;
    // A directory opens as a stream on this system but is no map file.
    std::ifstream in;
    if (!std::filesystem::is_directory(nativePath, ignored)) {
        in.open(nativePath, std::ios::in | std::ios::binary);
    }
    if (!in.is_open() || !in.good()) {
        throw std::runtime_error(OPEN_FAILED_MESSAGE);
    }
    in.unsetf(std::ios::skipws);

    // Checked before multiplying, so screens * 256 cannot overflow.
    if (screens > _data.max_size() / ScreenRecord::SIZE) {
        throw std::length_error("The map's screen count is too large to reserve.");
    }
    if (_data.capacity() < screens * ScreenRecord::SIZE) {
        _data.reserve(screens * ScreenRecord::SIZE);
    }
    std::vector<char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Inserting at the front puts this file's bytes ahead of any bytes read before.
    _data.insert(_data.begin(), file.begin(), file.end());
}

}  // namespace app::raw::bg
