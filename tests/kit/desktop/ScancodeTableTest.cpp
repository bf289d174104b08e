/*
 * Runs the same checks as KeyCodesTest, but the expected codes are the named KEY_ constants from
 * kit/KeyCodes.h rather than raw numbers. Here kitKeyCode is called with plain ints in the loops
 * and the range tests, with no cast to SDL_Scancode.
 */
#include "kit/desktop/ScancodeTable.h"

#include <gtest/gtest.h>

#include <SDL_keyboard.h>

#include <map>

#include "kit/KeyCodes.h"

namespace kit::desktop {
namespace {

// Each row pairs an SDL scancode with the kit constant the game and host use for it. Keypad and
// right-hand variants such as KEY_KEYPAD_ENTER and KEY_RIGHT_CTRL are listed so they are not
// folded into their main-block twins.
TEST(ScancodeTableTest, KeysTheGameAndTheHostUseHaveTheirKitCodes) {
    const struct {
        SDL_Scancode scancode;
        int code;
    } cases[] = {
        {SDL_SCANCODE_F1, KEY_F1},
        {SDL_SCANCODE_R, KEY_R},
        {SDL_SCANCODE_PAUSE, KEY_PAUSE},
        {SDL_SCANCODE_BACKSLASH, KEY_BACKSLASH},
        {SDL_SCANCODE_UP, KEY_UP},
        {SDL_SCANCODE_DOWN, KEY_DOWN},
        {SDL_SCANCODE_LEFT, KEY_LEFT},
        {SDL_SCANCODE_RIGHT, KEY_RIGHT},
        {SDL_SCANCODE_W, KEY_W},
        {SDL_SCANCODE_S, KEY_S},
        {SDL_SCANCODE_A, KEY_A},
        {SDL_SCANCODE_D, KEY_D},
        {SDL_SCANCODE_RETURN, KEY_RETURN},
        {SDL_SCANCODE_SPACE, KEY_SPACE},
        {SDL_SCANCODE_F, KEY_F},
        {SDL_SCANCODE_H, KEY_H},
        {SDL_SCANCODE_1, KEY_1},
        {SDL_SCANCODE_0, KEY_0},
        {SDL_SCANCODE_5, KEY_5},
        {SDL_SCANCODE_7, KEY_7},
        {SDL_SCANCODE_M, KEY_M},
        {SDL_SCANCODE_N, KEY_N},
        {SDL_SCANCODE_L, KEY_L},
        {SDL_SCANCODE_K, KEY_K},
        {SDL_SCANCODE_F4, KEY_F4},
        {SDL_SCANCODE_F12, KEY_F12},
        {SDL_SCANCODE_KP_ENTER, KEY_KEYPAD_ENTER},
        {SDL_SCANCODE_RCTRL, KEY_RIGHT_CTRL},
        {SDL_SCANCODE_RALT, KEY_RIGHT_ALT},
        {SDL_SCANCODE_KP_DIVIDE, KEY_KEYPAD_DIVIDE},
        {SDL_SCANCODE_HOME, KEY_HOME},
        {SDL_SCANCODE_DELETE, KEY_DELETE},
        {SDL_SCANCODE_LSHIFT, KEY_LEFT_SHIFT},
    };
    // The scancode's name in the message tells which row failed.
    for (const auto& c : cases) {
        EXPECT_EQ(c.code, kitKeyCode(c.scancode)) << "for " << SDL_GetScancodeName(c.scancode);
    }
}

// Every key of a full-size keyboard has a code, and no two keys share one.
TEST(ScancodeTableTest, EveryKeyOfAStandardKeyboardHasItsOwnCode) {
    std::map<int, SDL_Scancode> seen;
    // This range plus the modifier range below covers a full-size keyboard. Each code has to fit
    // in one byte and belong to one key only.
    for (int scancode = SDL_SCANCODE_A; scancode <= SDL_SCANCODE_KP_PERIOD; ++scancode) {
        // The ISO key is expected to read as BACKSLASH, so it would collide with that code on
        // purpose.
        if (scancode == SDL_SCANCODE_NONUSHASH) {
            continue;  // the ISO key in the backslash position reads as backslash
        }
        // The loop counter is passed as an int without a cast.
        const int code = kitKeyCode(scancode);
        const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        ASSERT_GT(code, 0) << "no code for " << name;
        ASSERT_LT(code, 256) << name;
        // emplace fails when the code is already held, and it->second then names the earlier key
        // for the message.
        const auto [it, added] = seen.emplace(code, static_cast<SDL_Scancode>(scancode));
        EXPECT_TRUE(added) << name << " and " << SDL_GetScancodeName(it->second) << " share 0x" << std::hex
                           << code;
    }
    // The modifiers share the seen map, so a modifier code equal to a main-block code fails the
    // test.
    for (int scancode = SDL_SCANCODE_LCTRL; scancode <= SDL_SCANCODE_RGUI; ++scancode) {
        const int code = kitKeyCode(scancode);
        EXPECT_GT(code, 0) << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        EXPECT_TRUE(seen.emplace(code, static_cast<SDL_Scancode>(scancode)).second) << std::hex << code;
    }
}

TEST(ScancodeTableTest, UnknownAndOutOfRangeScancodesHaveNoCode) {
    EXPECT_EQ(0, kitKeyCode(SDL_SCANCODE_UNKNOWN));
    EXPECT_EQ(0, kitKeyCode(SDL_SCANCODE_F24));
    // -1 and SDL_NUM_SCANCODES lie outside the table, and each must give 0.
    EXPECT_EQ(0, kitKeyCode(-1));
    EXPECT_EQ(0, kitKeyCode(SDL_NUM_SCANCODES));
}

}  // namespace
}  // namespace kit::desktop
