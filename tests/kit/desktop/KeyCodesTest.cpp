/*
 * Checks kitKeyCode, which turns SDL scancodes into one-byte key codes. It tests a table of known
 * keys, the uniqueness of the codes across a full-size keyboard, and the return of 0 for unknown
 * or out-of-range input.
 */
#include "kit/desktop/KeyCodes.h"

#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include <map>

namespace kit::desktop {
namespace {

// Keys that share a base code differ by 0x80: KP_ENTER 0x9C stands beside RETURN 0x1C.
TEST(KeyCodesTest, KeysTheGameAndTheHostUseHaveTheirSetOneCodes) {
    const struct {
        SDL_Scancode scancode;
        int code;
    } cases[] = {
        {SDL_SCANCODE_F1, 0x3B},        {SDL_SCANCODE_R, 0x13},      {SDL_SCANCODE_PAUSE, 0xC5},
        {SDL_SCANCODE_BACKSLASH, 0x2B}, {SDL_SCANCODE_UP, 0xC8},     {SDL_SCANCODE_DOWN, 0xD0},
        {SDL_SCANCODE_LEFT, 0xCB},      {SDL_SCANCODE_RIGHT, 0xCD},  {SDL_SCANCODE_W, 0x11},
        {SDL_SCANCODE_S, 0x1F},         {SDL_SCANCODE_A, 0x1E},      {SDL_SCANCODE_D, 0x20},
        {SDL_SCANCODE_RETURN, 0x1C},    {SDL_SCANCODE_SPACE, 0x39},  {SDL_SCANCODE_F, 0x21},
        {SDL_SCANCODE_H, 0x23},         {SDL_SCANCODE_1, 0x02},      {SDL_SCANCODE_0, 0x0B},
        {SDL_SCANCODE_5, 0x06},         {SDL_SCANCODE_7, 0x08},      {SDL_SCANCODE_M, 0x32},
        {SDL_SCANCODE_N, 0x31},         {SDL_SCANCODE_L, 0x26},      {SDL_SCANCODE_K, 0x25},
        {SDL_SCANCODE_F4, 0x3E},        {SDL_SCANCODE_F12, 0x58},    {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_RCTRL, 0x9D},     {SDL_SCANCODE_RALT, 0xB8},   {SDL_SCANCODE_KP_DIVIDE, 0xB5},
        {SDL_SCANCODE_HOME, 0xC7},      {SDL_SCANCODE_DELETE, 0xD3}, {SDL_SCANCODE_LSHIFT, 0x2A},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.code, kitKeyCode(c.scancode)) << "for " << SDL_GetScancodeName(c.scancode);
    }
}

// Every key of a full-size keyboard has a code, and no two keys share one.
TEST(KeyCodesTest, EveryKeyOfAStandardKeyboardHasItsOwnCode) {
    std::map<int, SDL_Scancode> seen;
    // Every code must lie in 1 to 255. Codes go into the seen map, where a failed emplace reports
    // a duplicate, and it->second names the key that already holds the code.
    for (int scancode = SDL_SCANCODE_A; scancode <= SDL_SCANCODE_KP_PERIOD; ++scancode) {
        // NONUSHASH is expected to share the code of BACKSLASH, so counting it here would report a
        // false duplicate.
        if (scancode == SDL_SCANCODE_NONUSHASH) {
            continue;  // the ISO key in the backslash position reads as backslash
        }
        const int code = kitKeyCode(static_cast<SDL_Scancode>(scancode));
        const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        ASSERT_GT(code, 0) << "no code for " << name;
        ASSERT_LT(code, 256) << name;
        const auto [it, added] = seen.emplace(code, static_cast<SDL_Scancode>(scancode));
        EXPECT_TRUE(added) << name << " and " << SDL_GetScancodeName(it->second) << " share 0x" << std::hex
                           << code;
    }
    // The modifiers are checked against the same map, so their codes may not collide with any key
    // of the main range.
    for (int scancode = SDL_SCANCODE_LCTRL; scancode <= SDL_SCANCODE_RGUI; ++scancode) {
        const int code = kitKeyCode(static_cast<SDL_Scancode>(scancode));
        EXPECT_GT(code, 0) << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        EXPECT_TRUE(seen.emplace(code, static_cast<SDL_Scancode>(scancode)).second) << std::hex << code;
    }
}

// F24 has no code. -1 and SDL_NUM_SCANCODES lie outside the scancode range, and each must return
// 0.
TEST(KeyCodesTest, UnknownAndOutOfRangeScancodesHaveNoCode) {
    EXPECT_EQ(0, kitKeyCode(SDL_SCANCODE_UNKNOWN));
    EXPECT_EQ(0, kitKeyCode(SDL_SCANCODE_F24));
    EXPECT_EQ(0, kitKeyCode(static_cast<SDL_Scancode>(-1)));
    EXPECT_EQ(0, kitKeyCode(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)));
}

}  // namespace
}  // namespace kit::desktop
