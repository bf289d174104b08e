/*
 * Writes the small input files that the resource tests load, and reads back the kit's live image
 * counts. Sheets are indexed PNGs built from character pictures with one shared five-entry
 * palette, and map files are runs of 256-byte records. backdropTarget both creates its image and
 * makes it the current draw target, so a test's drawing must come after it.
 */
#include "app/raw/RawFixtures.h"

#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "kit/core/CoreState.h"
#include "kit/png/PngFile.h"

namespace rawtest {

const std::vector<std::array<std::uint8_t, 4>>& palette() {
    static const std::vector<std::array<std::uint8_t, 4>> entries = {
        {0, 0, 0, 0}, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    return entries;
}

void writeSheet(const testsupport::TestDirectory& directory, const std::string& name,
                const kittest::Picture& indices) {
    ASSERT_TRUE(
        kit::png::writePng((directory.path() / name).string(), kittest::indexedPng(indices, palette())));
}

void writeSolidTiles(const testsupport::TestDirectory& directory, const std::string& name, int cells) {
    // Sixteen rows, each widened by sixteen characters per cell, so the cells sit side by side:
    // with 2 cells the sheet is 32x16.
    kittest::Picture indices(16, std::string());
    for (int n = 0; n < cells; ++n) {
        for (auto& row : indices) {
            row += std::string(16, static_cast<char>('1' + n));
        }
    }
    writeSheet(directory, name, indices);
}

std::string mapBytes(int count) {
    std::string bytes(static_cast<std::size_t>(count) * 256, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // For example, byte 16 is 112 and byte 17 is 119.
        bytes[i] = static_cast<char>((i * 7) % 256);
    }
    return bytes;
}

int backdropTarget(int width, int height) {
    int target = kit::makeDrawableImage(width, height, 0);
    EXPECT_EQ(0, kit::setDrawTarget(target));
    // The alpha byte is masked off because drawBox takes a colour without alpha, the form
    // kit::colourOf returns.
    EXPECT_EQ(0, kit::drawBox(0, 0, width, height, BACKDROP & 0xFFFFFF, 1));
    return target;
}

std::size_t liveDrawables() {
    return kit::core::coreState().images.drawables().size();
}
std::size_t liveEditables() {
    return kit::core::coreState().images.editables().size();
}

}  // namespace rawtest
