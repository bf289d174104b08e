#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/raw/CutSpec.h"
#include "app/raw/DealerEntry.h"
#include "app/raw/ISpareResource.h"
#include "app/raw/PointF.h"
#include "app/raw/bg/IMaps.h"
#include "app/raw/sprite/IClays.h"

namespace app::raw {

// One scene's loaded resources by name: maps and glyph sheets, sprite sheets. It owns all of them.
// A name is looked up exactly (case-sensitive); the first entry of that name is used.
class ObjectDealer {
public:
    static constexpr std::uint64_t MAP_SCREENS = 6;  // room reserved for a map's bytes
    static constexpr std::int16_t GLYPH_Y = 104;
    static constexpr int GLYPH_PALETTE_ENTRY = 1;
    static constexpr std::uint16_t OPAQUE = 255;

    ObjectDealer() = default;
    ObjectDealer(const ObjectDealer&) = delete;
    ObjectDealer& operator=(const ObjectDealer&) = delete;
    ~ObjectDealer();

    bool addMap(std::wstring name, std::wstring tilesPath, const CutSpec* cut, std::wstring mapPath);
    bool addTiles(std::wstring name, std::wstring path, const CutSpec* cut);
    bool addClay(std::wstring name, std::wstring path, const CutSpec* cut);

    bool addMapPlacement(std::wstring name, int screen, PointF position);
    void clearMapPlacements(std::wstring name);  // every map of that name
    bool drawMap(std::wstring name);
    std::vector<char> mapData(std::wstring name);
    bool drawTile(std::wstring name, std::uint64_t index, std::int16_t x);
    // Palette entry 1, opaque. Note the colour order: red, blue, green.
    bool setPalette(std::wstring name, std::uint16_t red, std::uint16_t blue, std::uint16_t green);
    bool drawClay(std::wstring name, std::uint64_t frame, double x, double y);

    // The first map of that name, or null, for inspection; the dealer keeps it.
    const bg::IMaps* mapNamed(const std::wstring& name) const { return findMap(name); }

private:
    bg::IMaps* findMap(const std::wstring& name) const;
    sprite::IClays* findClay(const std::wstring& name) const;

    std::vector<DealerEntry<bg::IMaps>> _maps;
    std::vector<DealerEntry<sprite::IClays>> _clays;
    std::vector<DealerEntry<ISpareResource>> _spareEntries;
};

}  // namespace app::raw
