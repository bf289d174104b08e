/*
 * Checks parseMenuLabel, which splits a wide menu caption into UTF-8 text, the shortcut after a
 * tab, and the access key marked by '&' with its byte offset and byte length in the text; it also
 * checks accessKeyOf, which turns a key press's character into an access key.
 */
#include "kit/desktop/menu/MenuLabel.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

namespace kit::desktop {
namespace {

// Offsets and lengths count UTF-8 bytes. In 起動 (&S) each kanji takes 3 bytes, so S sits at 3+3+1+1
// = 8. ア marks 3 bytes yet names no key, and && stands for a literal & that marks nothing.
TEST(MenuLabelTest, SplitsTextAccessKeyAndShortcut) {
    const struct {
        const wchar_t* source;
        const char* text;
        const char* shortcut;
        char accessKey;
        std::size_t offset;
        std::size_t length;
    } cases[] = {
        {L"起動 (&S)\tF1", "起動 (S)", "F1", 'S', 8, 1},
        {L"リセット (&R)\tCtrl+R", "リセット (R)", "Ctrl+R", 'R', 14, 1},
        {L"デバッグモードで起動\tShift+F1", "デバッグモードで起動", "Shift+F1", 0, MenuLabel::NO_ACCESS_KEY,
         0},
        {L"1x (&1)", "1x (1)", "", '1', 4, 1},
        {L"&file", "file", "", 'F', 0, 1},
        {L"Save && quit", "Save & quit", "", 0, MenuLabel::NO_ACCESS_KEY, 0},
        {L"&&&a", "&a", "", 'A', 1, 1},
        {L"trailing &", "trailing ", "", 0, MenuLabel::NO_ACCESS_KEY, 0},
        {L"&ア", "ア", "", 0, 0, 3},  // underlined, but no key can type it
        {L"", "", "", 0, MenuLabel::NO_ACCESS_KEY, 0},
    };
    for (const auto& c : cases) {
        const MenuLabel label = parseMenuLabel(c.source);
        EXPECT_EQ(c.text, label.text) << "from \"" << c.text << "\"";
        EXPECT_EQ(c.shortcut, label.shortcut) << c.text;
        EXPECT_EQ(c.accessKey, label.accessKey) << c.text;
        EXPECT_EQ(c.offset, label.accessKeyOffset) << c.text;
        EXPECT_EQ(c.length, label.accessKeyLength) << c.text;
    }
}

// A second mark is dropped from the text, but the key stays at the first mark.
TEST(MenuLabelTest, OnlyTheFirstMarkSetsTheAccessKey) {
    const MenuLabel label = parseMenuLabel(L"&a&b");
    EXPECT_EQ("ab", label.text);
    EXPECT_EQ('A', label.accessKey);
    EXPECT_EQ(0u, label.accessKeyOffset);
}

// A key press names an access key through its SDL symbol, which is the key's character where it has one.
TEST(MenuLabelTest, AKeysSymbolNamesTheAccessKeyOfItsCharacter) {
    const struct {
        SDL_Keycode key;
        char accessKey;
    } cases[] = {
        {SDLK_f, 'F'},  {SDLK_z, 'Z'},   {SDLK_4, '4'},    {SDLK_F1, 0},
        {SDLK_KP_4, 0}, {SDLK_SPACE, 0}, {SDLK_RETURN, 0},
    };
    for (const auto& c : cases) {
        // Letters name their upper-case key and digits themselves, while F1, the keypad's 4, space
        // and Return name none.
        EXPECT_EQ(c.accessKey, accessKeyOf(static_cast<wchar_t>(c.key))) << SDL_GetKeyName(c.key);
    }
}

}  // namespace
}  // namespace kit::desktop
