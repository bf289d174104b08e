#pragma once
// Finds the font file for a face name among the installed fonts (fontconfig). A name that fontconfig
// knows, itself or through one of its aliases ("Courier New" gives Liberation Mono), gives that font;
// a name written in Japanese or Korean script is matched with that language as a hint; a name that
// matches nothing gives the monospace font of that language. Each name is asked of fontconfig once a
// process: the fonts installed do not change while the kit runs.
#include <optional>
#include <string>

namespace kit::core {

struct FontFile {
    std::string path;
    int index = 0;       // of the face within the file
    std::string family;  // as fontconfig names it
};

std::optional<FontFile> matchFontFace(const std::wstring& face);  // nothing when no font is installed

// The same with the language given ("ja"), for a name that does not say it ("sans-serif"): nothing
// unless the font found covers that language.
std::optional<FontFile> matchFontFace(const std::wstring& face, const std::string& language);

}  // namespace kit::core
