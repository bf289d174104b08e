#pragma once
#include <cstdint>

namespace app::raw::bg {

// A tile sheet: one image cut into equal cells, drawn one at a time by number.
class ITiles {
public:
    // True when the sheet holds its cells.
    virtual bool load(int total, int across, int down, int width, int height) = 0;
    // Draws cell `index` with its top-left corner at (x, y); `trans` leaves transparent pixels undrawn.
    virtual bool draw(int x, int y, std::uint64_t index, bool trans) = 0;
    virtual bool isLoaded() = 0;
    // Note the colour order: red, blue, green.
    virtual bool setPalette(int index, std::uint16_t red, std::uint16_t blue, std::uint16_t green,
                            std::uint16_t alpha) = 0;
    virtual ~ITiles() {}
};

}  // namespace app::raw::bg
