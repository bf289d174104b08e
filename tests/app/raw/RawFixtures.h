#pragma once
// Small files for the resource tests: tile sheets written as pictures of palette indices, map files of
// a few records, and a drawing target whose pixels can be read back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/core/ImageFixtures.h"
#include "support/TestDirectory.h"

namespace rawtest {

constexpr std::uint32_t BACKDROP = 0xFF102030;  // what a target shows where nothing was drawn
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

// Palette: 0 transparent, 1 red, 2 green, 3 blue, 4 white.
const std::vector<std::array<std::uint8_t, 4>>& palette();

// Writes an indexed PNG whose characters '0'-'9' are palette indices.
void writeSheet(const testsupport::TestDirectory& directory, const std::string& name,
                const kittest::Picture& indices);

// A sheet of `cells` cells of 16x16, in one row, cell n filled with palette index n + 1.
void writeSolidTiles(const testsupport::TestDirectory& directory, const std::string& name, int cells);

// `count` records of 256 bytes; byte i of the file is (i * 7) % 256.
std::string mapBytes(int count);

// A target of the given size filled with BACKDROP, made the draw target; its handle.
int backdropTarget(int width, int height);

std::size_t liveDrawables();
std::size_t liveEditables();

}  // namespace rawtest
