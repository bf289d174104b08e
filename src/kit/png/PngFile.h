#pragma once
// PNG files as the kit reads and writes them. An 8-bit (or smaller) palette image keeps its indices and
// its palette exactly, with the tRNS alphas; every other kind is read as 32-bit colour with alpha.
// Writing is deterministic (fixed settings, no time stamp), so the same image gives the same bytes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kit::png {

struct PngImage {
    int width = 0;
    int height = 0;
    bool indexed = false;
    std::vector<std::uint8_t> indices;                 // indexed: one palette index per pixel, row by row
    std::vector<std::array<std::uint8_t, 4>> palette;  // indexed: r, g, b, a (a from tRNS, else 255)
    std::vector<std::uint32_t> argb;                   // not indexed: 0xAARRGGBB per pixel, row by row
};

std::optional<PngImage> readPng(const std::string& nativePath);  // nothing when missing or undecodable
bool writePng(const std::string& nativePath, const PngImage& image);

}  // namespace kit::png
