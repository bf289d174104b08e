#pragma once
// A menu text as the menu bar shows it: "&X" marks X as the access key (shown underlined, the "&"
// itself is not shown), "&&" shows one "&", and a tab separates the shortcut text shown at the right.
#include <cstddef>
#include <string>

namespace kit::desktop {

struct MenuLabel {
    static constexpr std::size_t NO_ACCESS_KEY = std::string::npos;

    std::string text;      // UTF-8, without the marks
    std::string shortcut;  // UTF-8, empty when there is none
    char accessKey = 0;    // upper-case letter or digit; 0 when none (or not one of those)
    std::size_t accessKeyOffset = NO_ACCESS_KEY;  // byte offset of the access key's character in text
    std::size_t accessKeyLength = 0;              // its length in bytes
};

MenuLabel parseMenuLabel(const std::wstring& text);

// The access key a character stands for: a letter in upper case or a digit; 0 for any other character.
// A key's SDL symbol is its character, so this also names the access key of a key press.
char accessKeyOf(wchar_t character);

}  // namespace kit::desktop
