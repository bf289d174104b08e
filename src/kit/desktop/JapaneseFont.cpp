/*
 * Finds a font file for Japanese text through fontconfig. findJapaneseFont parses
 * "sans-serif:lang=ja", applies the configured and default substitutions, and takes the best
 * match. fileOf keeps that match only when it has a file path and coversJapanese finds all four
 * probe characters in its character set.
 */
#include "kit/desktop/JapaneseFont.h"

#include <fontconfig/fontconfig.h>

namespace kit::desktop {

namespace {

// フ, ァ, 起, 動: a font with these has the kana and the common kanji of the menus.
constexpr FcChar32 PROBE_CHARACTERS[] = {0x30D5, 0x30A1, 0x8D77, 0x52D5};

bool coversJapanese(FcPattern* font) {
    FcCharSet* characters = nullptr;
    // A font with no character set counts as not covering Japanese.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch) {
        return false;
    }
    for (FcChar32 character : PROBE_CHARACTERS) {
        if (!FcCharSetHasChar(characters, character)) {
            return false;
        }
    }
    return true;
}

std::optional<FontFile> fileOf(FcPattern* font) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || !coversJapanese(font)) {
        return std::nullopt;
    }
    FontFile file;
    file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
    FcChar8* family = nullptr;
    // A missing family leaves the string empty, since only the path and the coverage decide.
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch) {
        file.family = reinterpret_cast<const char*>(family);
    }
    return file;
}

}  // namespace

std::optional<FontFile> findJapaneseFont() {
    if (!FcInit()) {
        return std::nullopt;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
    if (pattern == nullptr) {
        return std::nullopt;
    }
    // The substitutions must come before FcFontMatch, so that configured aliases of sans-serif and
    // the ja hint shape the match.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return std::nullopt;
    }
    // The strings from FcPatternGetString belong to the pattern, so fileOf copies them into the
    // FontFile before match is destroyed.
    std::optional<FontFile> file = fileOf(match);
    FcPatternDestroy(match);
    return file;
}

}  // namespace kit::desktop
