/*
 * Builds small maps for tests. mapBytes lays out screen records from specs, and dealerWithMap
 * writes them with a one-cell tile sheet and registers both with a new ObjectDealer.
 * activePlacements reads back the placements that its MapBuilder marks active.
 */
#include "support/TinyMap.h"

#include <fstream>
#include <stdexcept>

#include "app/raw/bg/MapBuilder.h"
#include "app/raw/bg/ScreenRecord.h"
#include "kit/png/PngFile.h"

namespace testsupport {

using app::raw::bg::ScreenRecord;

std::vector<char> mapBytes(const std::vector<RecordSpec>& records) {
    // Makes one zero-filled record of ScreenRecord::SIZE bytes per spec. Each field is stored as a
    // single byte at its ScreenRecord offset, and the record index is the spec's position.
    std::vector<char> bytes(records.size() * ScreenRecord::SIZE, 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        char* record = bytes.data() + i * ScreenRecord::SIZE;
        const RecordSpec& r = records[i];
        record[ScreenRecord::recordIndex] = static_cast<char>(i);
        record[ScreenRecord::address] = static_cast<char>(r.address);
        record[ScreenRecord::upAddress] = static_cast<char>(r.up);
        record[ScreenRecord::downAddress] = static_cast<char>(r.down);
        record[ScreenRecord::leftAddress] = static_cast<char>(r.left);
        record[ScreenRecord::rightAddress] = static_cast<char>(r.right);
        record[ScreenRecord::verticalLinks] = static_cast<char>(r.verticalLinks);
        record[ScreenRecord::horizontalLinks] = static_cast<char>(r.horizontalLinks);
    }
    return bytes;
}

std::shared_ptr<app::raw::ObjectDealer> dealerWithMap(const std::vector<char>& bytes) {
    // Both files are written under relative names, so they land in the current working directory.
    std::ofstream("tiny.bin", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    kit::png::PngImage cell;
    cell.width = 16;
    cell.height = 16;
    cell.argb.assign(16 * 16, 0xFF336699u);
    if (!kit::png::writePng("tiny-tiles.png", cell)) {
        throw std::runtime_error("cannot write the tile sheet of a tiny map");
    }
    auto dealer = std::make_shared<app::raw::ObjectDealer>();
    // Static, so the address handed to addMap stays valid after this function returns.
    static const app::raw::CutSpec oneCell{1, 1, 1, 16, 16};
    if (!dealer->addMap(L"map", L"tiny-tiles.png", &oneCell, L"tiny.bin")) {
        throw std::runtime_error("cannot register a tiny map");
    }
    return dealer;
}

std::vector<app::raw::bg::MapPlacement> activePlacements(const app::raw::ObjectDealer& dealer) {
    const auto* map = dynamic_cast<const app::raw::bg::MapBuilder*>(dealer.mapNamed(L"map"));
    if (map == nullptr) {
        throw std::runtime_error("no map \"map\" in the dealer");
    }
    std::vector<app::raw::bg::MapPlacement> active;
    for (const auto& placement : map->placements()) {
        if (placement.active) {
            active.push_back(placement);
        }
    }
    return active;
}

// For record 2 this is 256 times 2 plus 16, which is 528.
std::uint32_t placementOffset(int record) {
    return static_cast<std::uint32_t>(256 * record + 16);
}

}  // namespace testsupport
