#pragma once
// Colours as a presented picture holds them (kit::headless::Picture, 0x00RRGGBB).
#include <cstdint>

namespace testsupport {

constexpr std::uint32_t PICTURE_WHITE = 0xFFFFFF;
constexpr std::uint32_t PICTURE_BLACK = 0x000000;

}  // namespace testsupport
