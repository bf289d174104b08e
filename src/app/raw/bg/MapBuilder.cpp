#include "app/raw/bg/MapBuilder.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <utility>

#include "app/raw/bg/TileCraft.h"
#include "terminal/ErrorTrap.h"

namespace app::raw::bg {

namespace {

// floor() of a drawing position; nothing for a value no int can hold (such a cell is off any picture).
bool floorToInt(double value, int& out) {
    double floored = std::floor(value);
    if (!(floored >= INT_MIN && floored <= INT_MAX)) {
        return false;
    }
    out = static_cast<int>(floored);
    return true;
}

}  // namespace

bool MapBuilder::load(std::wstring path, std::uint64_t screens) {
    return _map.load(std::move(path), screens);
}

bool MapBuilder::loadTiles(std::wstring path, const CutSpec* cut) {
    auto craft = std::make_unique<TileCraft>();
    _tiles.reset(craft->make(std::move(path)));
    return _tiles->load(cut->total, cut->across, cut->down, cut->width, cut->height);
}

bool MapBuilder::addPlacement(int column, int screen, PointF position) {
    auto free = std::find_if(_placements.begin(), _placements.end(),
                             [](const MapPlacement& placement) { return !placement.active; });
    if (free == _placements.end()) {
        return false;
    }
    free->active = true;
    // Unsigned 32-bit arithmetic: screen -1 gives 4,294,967,056, beyond any map.
    free->offset = static_cast<std::uint32_t>(column) + 256u * static_cast<std::uint32_t>(screen) + 16u;
    free->position = position;
    return true;
}

bool MapBuilder::drawTile(std::int16_t x, std::int16_t y, std::uint64_t index, bool trans) {
    return _tiles && _tiles->draw(x, y, index, trans);
}

bool MapBuilder::setPalette(int index, std::uint16_t red, std::uint16_t blue, std::uint16_t green,
                            std::uint16_t alpha) {
    return _tiles && _tiles->setPalette(index, red, blue, green, alpha);
}

ITiles* MapBuilder::tiles() {
    return _tiles.get();
}

bool MapBuilder::mappingOn() const {
    if (_map.bytes().empty() || !_tiles || !_tiles->isLoaded()) {
        return false;
    }
    if (std::none_of(_placements.begin(), _placements.end(),
                     [](const MapPlacement& placement) { return placement.active; })) {
        return false;
    }
    return terminal::runGuarded([this] { drawPlacements(); });
}

void MapBuilder::clearPlacements() {
    _placements.fill(MapPlacement{});
}

std::vector<char> MapBuilder::data() {
    return _map.bytes();
}

void MapBuilder::drawPlacements() const {
    for (const MapPlacement& placement : _placements) {
        if (placement.active) {
            drawPlacement(placement);
        }
    }
}

// A tile beyond the end of the bytes draws cell 0; a cell that cannot be drawn leaves a gap. A cell's x
// depends on its column alone and its y on its row alone, so each is floored once, not once a cell.
void MapBuilder::drawPlacement(const MapPlacement& placement) const {
    const std::vector<char>& bytes = _map.bytes();
    std::array<int, TILES_PER_ROW> columnX{};
    std::array<bool, TILES_PER_ROW> columnFits{};
    for (int column = 0; column < TILES_PER_ROW; ++column) {
        columnFits[column] = floorToInt(placement.position.x + TILES_PER_ROW * column, columnX[column]);
    }
    for (int row = 0; row < ROWS; ++row) {
        int y = 0;
        if (!floorToInt(placement.position.y + TILES_PER_ROW * row, y)) {
            continue;
        }
        for (int column = 0; column < TILES_PER_ROW; ++column) {
            if (!columnFits[column]) {
                continue;
            }
            std::uint64_t i = std::uint64_t{placement.offset} + TILES_PER_ROW * row + column;
            std::uint64_t tile = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
            _tiles->draw(columnX[column], y, tile, false);
        }
    }
}

}  // namespace app::raw::bg
