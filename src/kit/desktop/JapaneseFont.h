#pragma once
// The menu texts are Japanese. A fontconfig match always returns some font, so the match is asked
// with a Japanese language hint and then checked for the kana and kanji the menus need.
#include <optional>
#include <string>

namespace kit::desktop {

struct FontFile {
    std::string path;
    int index = 0;  // the face within a font collection
    std::string family;
};

// A font that covers Japanese text, or none when the system has no such font.
std::optional<FontFile> findJapaneseFont();

}  // namespace kit::desktop
