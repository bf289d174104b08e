#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/raw/Loader.h"

namespace app::raw::bg {

// The map file's bytes, read whole and never interpreted: a run of 256-byte screen records
// (ScreenRecord.h) that every reader works on in place.
class MapStruct : public Loader {
public:
    static constexpr const char* OPEN_FAILED_MESSAGE =
        "The corresponding binary MapData could not be opened.";

    // Reads the file at `path` ahead of the bytes held so far; `screens` only reserves room.
    // False when the reading failed and was reported through the error trap.
    bool load(std::wstring path, std::uint64_t screens);

    const std::vector<char>& bytes() const { return _data; }

private:
    void read(const std::wstring& path, std::uint64_t screens);

    std::vector<char> _data;
};

}  // namespace app::raw::bg
