#pragma once
// Small images for the kit's drawing tests, written and read as pictures of characters: each character
// stands for one pixel colour of a legend, so an expected picture reads as it looks.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kit/core/DrawableImage.h"
#include "kit/core/Surface.h"
#include "kit/png/PngFile.h"

namespace kittest {

using Legend = std::map<char, std::uint32_t>;  // character -> 0xAARRGGBB
using Picture = std::vector<std::string>;      // rows, top to bottom

// A drawable image with exactly these pixels, put straight into the kit's table; its handle.
int drawableOf(const Picture& picture, const Legend& legend);
int drawableOf(kit::core::Surface pixels);
// The pixels of a drawable image (or of the back buffer for kit::BACK_BUFFER) as characters of the
// legend; a colour that the legend lacks reads '?'.
Picture pictureOf(int handle, const Legend& legend);
std::uint32_t pixelOf(int handle, int x, int y);
// The kit's back buffer; null while there is none.
kit::core::DrawableImage* backBuffer();

// A palette image whose characters are palette indices '0'-'9'.
kit::png::PngImage indexedPng(const Picture& indices, std::vector<std::array<std::uint8_t, 4>> palette);

}  // namespace kittest
