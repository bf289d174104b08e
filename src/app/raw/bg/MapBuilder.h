#pragma once
#include <array>
#include <memory>

#include "app/raw/bg/IMaps.h"
#include "app/raw/bg/MapPlacement.h"
#include "app/raw/bg/MapStruct.h"

namespace app::raw::bg {

// The map of the demo stage, and the glyph sheets of the credits (a tile sheet without map bytes).
class MapBuilder : public IMaps {
public:
    static constexpr int TILES_PER_ROW = 16;  // also the tile size in pixels and the map bytes per row
    static constexpr int ROWS = 15;
    static constexpr std::size_t PLACEMENTS = 4;

    bool load(std::wstring path, std::uint64_t screens) override;
    bool loadTiles(std::wstring path, const CutSpec* cut) override;
    bool addPlacement(int column, int screen, PointF position) override;
    bool drawTile(std::int16_t x, std::int16_t y, std::uint64_t index, bool trans) override;
    bool setPalette(int index, std::uint16_t red, std::uint16_t blue, std::uint16_t green,
                    std::uint16_t alpha) override;
    ITiles* tiles() override;
    bool mappingOn() const override;
    void clearPlacements() override;
    std::vector<char> data() override;

    const std::array<MapPlacement, PLACEMENTS>& placements() const { return _placements; }

private:
    void drawPlacements() const;
    void drawPlacement(const MapPlacement& placement) const;

    MapStruct _map;
    std::unique_ptr<ITiles> _tiles;
    std::array<MapPlacement, PLACEMENTS> _placements{};
};

}  // namespace app::raw::bg
