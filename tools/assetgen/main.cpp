// vx-assetgen SOURCES ASSETS: makes the game's asset files from their readable sources.
// Writes the same bytes for the same sources, so the committed assets can be checked against it.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "MapSource.h"
#include "PixelSheet.h"
#include "SourceText.h"
#include "kit/png/PngFile.h"

namespace {

// Pairs a sheet's file name under SOURCES with the PNG path it becomes under ASSETS.
struct SheetAsset {
    const char* source;
    const char* asset;
};

// Built in this order; a failure stops the run, and the sheets already written stay on disk.
constexpr SheetAsset SHEETS[] = {
    {"demostage1tiles.sheet", "BG/demostage1tiles.png"},
    {"VaklintAllSprite01.sheet", "Sprite/VaklintAllSprite01.png"},
    {"FlatNumberPack.sheet", "BG/hieroglyph/FlatNumberPack.png"},
    {"FlatAlphabetPack.sheet", "BG/hieroglyph/FlatAlphabetPack.png"},
};
constexpr const char* MAP_SOURCE = "multiway_test.map";
constexpr const char* MAP_ASSET = "Mapdata/multiway_test.bin";

// A stream that failed to open ignores the write and tests false, so a failed open and a failed
// write both become a SourceError naming the path.
void writeMap(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw assetgen::SourceError(path.string() + ": cannot be written");
    }
}

}  // namespace

// Exits with 2 for wrong arguments, 1 for any fault while reading, building or writing, and 0 when
// every asset is written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: vx-assetgen SOURCES ASSETS\n";
        return 2;
    }
    const std::filesystem::path sources = argv[1];
    const std::filesystem::path assets = argv[2];
    try {
        for (const SheetAsset& sheet : SHEETS) {
            auto image =
                assetgen::PixelSheet::build(assetgen::SourceText::read((sources / sheet.source).string()));
            // Creates nested folders such as BG/hieroglyph first, because opening the output file
            // does not create them.
            std::filesystem::create_directories((assets / sheet.asset).parent_path());
            if (!kit::png::writePng((assets / sheet.asset).string(), image)) {
                throw assetgen::SourceError((assets / sheet.asset).string() + ": cannot be written");
            }
        }
        auto map = assetgen::MapSource::build(assetgen::SourceText::read((sources / MAP_SOURCE).string()));
        std::filesystem::create_directories((assets / MAP_ASSET).parent_path());
        writeMap(assets / MAP_ASSET, map);
    } catch (const std::exception& error) {
        std::cerr << "vx-assetgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
