#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/raw/CutSpec.h"
#include "app/raw/PointF.h"
#include "app/raw/bg/ITiles.h"

namespace app::raw::bg {

// A map: its bytes, its tile sheet and up to four screen placements. A glyph sheet is a map with a
// tile sheet and no bytes.
class IMaps {
public:
    virtual bool load(std::wstring path, std::uint64_t screens) = 0;
    virtual bool loadTiles(std::wstring path, const CutSpec* cut) = 0;
    // Queues the screen whose first tile is map byte column + 256 * screen + 16; false when four are queued.
    virtual bool addPlacement(int column, int screen, PointF position) = 0;
    virtual bool drawTile(std::int16_t x, std::int16_t y, std::uint64_t index, bool trans) = 0;
    // Note the colour order: red, blue, green.
    virtual bool setPalette(int index, std::uint16_t red, std::uint16_t blue, std::uint16_t green,
                            std::uint16_t alpha) = 0;
    // The map keeps ownership.
    virtual ITiles* tiles() = 0;
    // Draws the queued screens; false without bytes, without a loaded sheet or with nothing queued.
    virtual bool mappingOn() const = 0;
    virtual void clearPlacements() = 0;
    virtual std::vector<char> data() = 0;
    virtual ~IMaps() {}
};

}  // namespace app::raw::bg
