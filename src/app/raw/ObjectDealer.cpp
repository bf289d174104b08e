/*
 * Owns a scene's maps, glyph sheets and sprite sheets in name-keyed lists and forwards drawing
 * calls to them by name. Each add method builds an object through its factory, loads it and keeps
 * it only when loading succeeds. Each lookup takes the first entry of that name, so a method given
 * an unknown name returns false or an empty result and draws nothing.
 */
#include "app/raw/ObjectDealer.h"

#include <climits>
#include <cmath>
#include <memory>
#include <utility>

#include "app/raw/bg/MapBuilder.h"
#include "app/raw/sprite/ClayDiecast.h"

namespace app::raw {

namespace {

// Linear scan in insertion order, so an entry with a repeated name is never reached.
template <class T>
T* findFirst(const std::vector<DealerEntry<T>>& entries, const std::wstring& name) {
    for (const DealerEntry<T>& entry : entries) {
        if (entry.name == name) {
            return entry.object.get();
        }
    }
    return nullptr;
}

// Destroys each object in place but keeps the entries and their names.
template <class T>
void deleteObjects(std::vector<DealerEntry<T>>& entries) {
    for (DealerEntry<T>& entry : entries) {
        entry.object.reset();
    }
}

// Truncation toward zero, narrowed to 16 bits as the sprite sheet takes it; nothing for a value that no
// int can hold.
bool truncateTo16(double value, std::int16_t& out) {
    double truncated = std::trunc(value);
    // The negated form also rejects NaN, whose comparisons are all false.
    if (!(truncated >= INT_MIN && truncated <= INT_MAX)) {
        return false;
    }
    out = static_cast<std::int16_t>(static_cast<int>(truncated));
    return true;
}

}  // namespace

// Objects are destroyed list by list: every map, then every sprite sheet, then the spare
// resources.
ObjectDealer::~ObjectDealer() {
    deleteObjects(_maps);
    deleteObjects(_clays);
    deleteObjects(_spareEntries);
}

// The map file is not opened when the tile sheet fails.
bool ObjectDealer::addMap(std::wstring name, std::wstring tilesPath, const CutSpec* cut,
                          std::wstring mapPath) {
    auto map = std::make_unique<bg::MapBuilder>();
    // A failed tile sheet is destroyed along with `map`, and nothing is added.
    if (!map->loadTiles(std::move(tilesPath), cut)) {
        return false;
    }
    // MAP_SCREENS reserves 6 * 256 = 1536 bytes before the file is read.
    if (!map->load(std::move(mapPath), MAP_SCREENS)) {
        return false;
    }
    _maps.push_back({std::move(name), std::move(map)});
    return true;
}

bool ObjectDealer::addTiles(std::wstring name, std::wstring path, const CutSpec* cut) {
    auto map = std::make_unique<bg::MapBuilder>();
    if (!map->loadTiles(std::move(path), cut)) {
        return false;
    }
    _maps.push_back({std::move(name), std::move(map)});
    return true;
}

bool ObjectDealer::addClay(std::wstring name, std::wstring path, const CutSpec* cut) {
    auto diecast = std::make_unique<sprite::ClayDiecast>();
    // The factory returns a new sprite sheet, and the unique_ptr takes it so that a failed load
    // destroys it; `cut` must be non-null.
    std::unique_ptr<sprite::IClays> sheet(diecast->make(std::move(path)));
    bool loaded = sheet->load(cut->total, cut->across, cut->down, cut->width, cut->height);
    if (loaded) {
        _clays.push_back({std::move(name), std::move(sheet)});
    }
    return loaded;
}

bool ObjectDealer::addMapPlacement(std::wstring name, int screen, PointF position) {
    bg::IMaps* map = findMap(name);
    // Always column 0, so the screen starts at map byte 256 * screen + 16; screen 2 starts at byte
    // 528.
    return map != nullptr && map->addPlacement(0, screen, position);
}

// Unlike the other lookups, this visits every entry with the name.
void ObjectDealer::clearMapPlacements(std::wstring name) {
    for (DealerEntry<bg::IMaps>& entry : _maps) {
        if (entry.name == name) {
            entry.object->clearPlacements();
        }
    }
}

bool ObjectDealer::drawMap(std::wstring name) {
    bg::IMaps* map = findMap(name);
    return map != nullptr && map->mappingOn();
}

std::vector<char> ObjectDealer::mapData(std::wstring name) {
    bg::IMaps* map = findMap(name);
    // A copy of the bytes; an unknown name gives an empty vector, and so does a glyph sheet.
    return map != nullptr ? map->data() : std::vector<char>{};
}

bool ObjectDealer::drawTile(std::wstring name, std::uint64_t index, std::int16_t x) {
    bg::IMaps* map = findMap(name);
    // Every glyph is drawn on the fixed row GLYPH_Y = 104, with trans false, so transparent pixels
    // are drawn as well.
    return map != nullptr && map->drawTile(x, GLYPH_Y, index, false);
}

bool ObjectDealer::setPalette(std::wstring name, std::uint16_t red, std::uint16_t blue, std::uint16_t green) {
    bg::IMaps* map = findMap(name);
    // The colours are passed on in the caller's red, blue, green order.
    return map != nullptr && map->setPalette(GLYPH_PALETTE_ENTRY, red, blue, green, OPAQUE);
}

bool ObjectDealer::drawClay(std::wstring name, std::uint64_t frame, double x, double y) {
    sprite::IClays* sheet = findClay(name);
    std::int16_t drawX = 0;
    std::int16_t drawY = 0;
    // Short-circuit: an unknown sheet or a position beyond int range draws nothing and gives
    // false. x 12.9 and y -3.7 draw at (12, -3), with transparency.
    return sheet != nullptr && truncateTo16(x, drawX) && truncateTo16(y, drawY) &&
           sheet->draw(drawX, drawY, frame, true);
}

bg::IMaps* ObjectDealer::findMap(const std::wstring& name) const {
    return findFirst(_maps, name);
}

sprite::IClays* ObjectDealer::findClay(const std::wstring& name) const {
    return findFirst(_clays, name);
}

}  // namespace app::raw
