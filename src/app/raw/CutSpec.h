#pragma once
#include <cstdint>

namespace app::raw {

// How an image is cut into equal cells, taken row by row from the top left.
struct CutSpec {
    std::int32_t total;
    std::int32_t across;
    std::int32_t down;
    std::int32_t width;
    std::int32_t height;
};

}  // namespace app::raw
