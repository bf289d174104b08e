// The names stand for set-1 scan codes: a game's key tables and accelerators are written in these
// numbers, so a name with another value would move a control to another key.
#include "kit/KeyCodes.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyCodesTest, TheKeysOfTheGamesTablesHaveTheirSetOneCodes) {
    const struct {
        const char* key;
        int name;
        int code;
    } cases[] = {
        {"W", kit::KEY_W, 0x11},
        {"S", kit::KEY_S, 0x1F},
        {"A", kit::KEY_A, 0x1E},
        {"D", kit::KEY_D, 0x20},
        {"Return", kit::KEY_RETURN, 0x1C},
        {"Space", kit::KEY_SPACE, 0x39},
        {"F", kit::KEY_F, 0x21},
        {"H", kit::KEY_H, 0x23},
        {"1", kit::KEY_1, 0x02},
        {"0", kit::KEY_0, 0x0B},
        {"5", kit::KEY_5, 0x06},
        {"7", kit::KEY_7, 0x08},
        {"M", kit::KEY_M, 0x32},
        {"N", kit::KEY_N, 0x31},
        {"L", kit::KEY_L, 0x26},
        {"K", kit::KEY_K, 0x25},
        {"F1", kit::KEY_F1, 0x3B},
        {"F4", kit::KEY_F4, 0x3E},
        {"R", kit::KEY_R, 0x13},
        {"Pause", kit::KEY_PAUSE, 0xC5},
        {"\\", kit::KEY_BACKSLASH, 0x2B},
        {"up", kit::KEY_UP, 0xC8},
        {"left Ctrl", kit::KEY_LEFT_CTRL, 0x1D},
        {"left Alt", kit::KEY_LEFT_ALT, 0x38},
        {"left Shift", kit::KEY_LEFT_SHIFT, 0x2A},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.code, c.name) << c.key;
    }
}

}  // namespace
