#pragma once
#include <cstdint>

namespace app::raw::sprite {

// A sprite sheet: one image cut into equal frames, drawn one at a time by number.
class IClays {
public:
    virtual bool load(int total, int across, int down, int width, int height) = 0;
    virtual bool draw(std::int16_t x, std::int16_t y, std::uint64_t frame, bool trans) = 0;
    // Note the colour order: red, blue, green.
    virtual bool setPalette(int index, std::uint16_t red, std::uint16_t blue, std::uint16_t green,
                            std::uint16_t alpha) = 0;
    virtual ~IClays() {}
};

}  // namespace app::raw::sprite
