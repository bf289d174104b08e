/*
 * Checks the platform layer's text helpers against tables of cases: narrow text becomes wide text,
 * wide text becomes UTF-8, backslash paths become slash-separated UTF-8, and text comparison. Each
 * case carries its input in the failure message, so one wrong entry is named while the others
 * still run.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include "platform/Path.h"

namespace {

TEST(TextTest, AnsiTextBecomesWideWithAReplacementPerBrokenByte) {
    // The expectations treat the narrow bytes as UTF-8. A valid sequence gives one wide character,
    // and each byte of a broken sequence gives its own U+FFFD, so the cut-short and overlong cases
    // each expect two replacements. The case above U+FFFF expects a single wide unit, so it only
    // passes where wchar_t is wider than 16 bits.
    const std::pair<const char*, std::wstring> cases[] = {
        {"", L""},
        {"bad function call", L"bad function call"},
        {"\xE3\x83\x95\xE3\x82\xA1", L"\u30D5\u30A1"},  // two Japanese characters
        {"\xF0\x9F\x98\x80", std::wstring(1, static_cast<wchar_t>(0x1F600))},
        {"a\xFFz", L"a\uFFFDz"},
        {"\xE3\x83", L"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", L"\uFFFD\uFFFD"},            // overlong
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const auto& [narrow, wide] : cases) {
        EXPECT_EQ(platform::ansiToWide(narrow), wide) << "bytes of \"" << narrow << "\"";
    }
    // A null pointer must give empty text, not a crash.
    EXPECT_EQ(platform::ansiToWide(nullptr), L"");
}

TEST(TextTest, WideTextBecomesUtf8WithAReplacementForWhatIsNoCharacter) {
    const std::pair<std::wstring, std::string> cases[] = {
        {L"", ""},
        {L"assets", "assets"},
        {L"\u00E9", "\xC3\xA9"},
        {L"\u30D5\u30A1", "\xE3\x83\x95\xE3\x82\xA1"},
        {std::wstring(1, static_cast<wchar_t>(0x1F600)), "\xF0\x9F\x98\x80"},
        {std::wstring(1, static_cast<wchar_t>(0xD800)), "\xEF\xBF\xBD"},    // a lone surrogate
        {std::wstring(1, static_cast<wchar_t>(0x110000)), "\xEF\xBF\xBD"},  // beyond Unicode
    };
    for (const auto& [wide, utf8] : cases) {
        EXPECT_EQ(platform::wideToUtf8(wide), utf8);
    }
}

TEST(TextTest, PathsKeepTheirTextWithBackslashesAsSeparators) {
    // Only the separators change: spaces and non-ASCII characters keep their text, encoded as
    // UTF-8.
    EXPECT_EQ(platform::nativePath(L"assets\\BG\\demostage1tiles.png"), "assets/BG/demostage1tiles.png");
    EXPECT_EQ(platform::nativePath(L"\u30D5\\a b"), "\xE3\x83\x95/a b");
}

TEST(TextTest, ComparisonIsCaseSensitiveOverTheWholeText) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        int sign;
    };
    const Case cases[] = {
        {L"debug", L"debug", 0},   {L"debug", L"Debug", 1}, {L"debug", L"debug ", -1},
        {L" debug", L"debug", -1}, {L"", L"", 0},           {L"debu", L"debug", -1},
    };
    for (const Case& c : cases) {
        const int result = platform::compareText(c.a, c.b);
        // (result > 0) - (result < 0) folds any result to -1, 0 or 1, so only the sign is checked.
        // For example, "debug" against "Debug" compares 'd' (100) with 'D' (68) and must give 1,
        // and a text that is a prefix of the other sorts first.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << "\"" << c.a << "\" against \"" << c.b << "\"";
    }
}

}  // namespace
