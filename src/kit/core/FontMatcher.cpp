/*
 * Asks fontconfig for the font file behind a face name, adding a language hint when the name's
 * script gives one. bestMatch applies substitutions and returns fontconfig's best font, which it
 * finds even for unknown names. isRealMatch therefore decides whether that font answers the name
 * or is merely what fontconfig gives for no name; in the second case the monospace family of the
 * same language is used instead. The one-argument lookup caches each answer, including none, in a
 * process-wide map. The two-argument lookup asks every time and also requires the font to cover
 * the language.
 */
#include "kit/core/FontMatcher.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>

#include "platform/Text.h"

namespace kit::core {

namespace {

constexpr const char* FALLBACK_FAMILY = "monospace";

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;

bool isKorean(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool isJapaneseOrHan(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// The language a face name's script asks for: a Japanese face's name decides little about its font
// unless fontconfig is told which glyphs the font must have.
std::string languageOf(const std::wstring& face) {
    // The first character in either script decides, with Korean checked first; a name with neither
    // script, such as "Arial", gives no hint.
    for (wchar_t c : face) {
        if (isKorean(static_cast<char32_t>(c))) {
            return "ko";
        }
        if (isJapaneseOrHan(static_cast<char32_t>(c))) {
            return "ja";
        }
    }
    return "";
}

// fontconfig's best font for a family (none: its default family) and a language (none: any).
Pattern bestMatch(const std::string& family, const std::string& language) {
    Pattern pattern(FcPatternCreate());
    if (!pattern) {
        return nullptr;
    }
    if (!family.empty()) {
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    if (!language.empty()) {
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
    }
    // Both substitution steps run before FcFontMatch: they apply configured aliases and fill in
    // defaults.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
}

std::string stringOf(FcPattern* pattern, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, n, &value) != FcResultMatch || value == nullptr) {
        return "";
    }
    return reinterpret_cast<const char*>(value);
}

bool hasFamily(FcPattern* pattern, const std::string& family) {
    // Checks every family the match lists, not only the first, ignoring case; an empty name ends
    // the list.
    for (int n = 0;; ++n) {
        std::string name = stringOf(pattern, FC_FAMILY, n);
        if (name.empty()) {
            return false;
        }
        if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(name.c_str()),
                               reinterpret_cast<const FcChar8*>(family.c_str())) == 0) {
            return true;
        }
    }
}

// A match always returns some font: it is the face's own only when it bears the name, or when the name
// (through an alias) led somewhere else than fontconfig goes without a name.
bool isRealMatch(FcPattern* match, const std::string& family, const std::string& language) {
    if (hasFamily(match, family)) {
        return true;
    }
    // Without a name, fontconfig would give this default. A match with a different file was
    // reached through the name, for example by an alias. If the unnamed lookup fails, the match is
    // accepted.
    Pattern unnamed = bestMatch("", language);
    return !unnamed || stringOf(unnamed.get(), FC_FILE) != stringOf(match, FC_FILE);
}

std::optional<FontFile> fileOf(FcPattern* match) {
    FontFile file;
    file.path = stringOf(match, FC_FILE);
    if (file.path.empty()) {
        return std::nullopt;
    }
    // Selects the face within a collection file; FontFace::open passes it to FT_New_Face.
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
    file.family = stringOf(match, FC_FAMILY);
    return file;
}

bool coversLanguage(FcPattern* match, const std::string& language) {
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.c_str())) !=
               FcLangDifferentLang;
}

Pattern faceOrFallback(const std::wstring& face, const std::string& language) {
    // If fontconfig cannot initialise, the result is no font at all rather than the fallback.
    if (FcInit() == FcFalse) {
        return nullptr;
    }
    std::string family = platform::wideToUtf8(face);
    // An empty name goes straight to the fallback family.
    if (!family.empty()) {
        Pattern match = bestMatch(family, language);
        if (match && isRealMatch(match.get(), family, language)) {
            return match;
        }
    }
    return bestMatch(FALLBACK_FAMILY, language);
}

}  // namespace

std::optional<FontFile> matchFontFace(const std::wstring& face) {
    // Answers are cached per exact name, with a missing font cached too, so the installed fonts
    // are searched once per name per process.
    static std::map<std::wstring, std::optional<FontFile>> answers;
    auto found = answers.find(face);
    if (found == answers.end()) {
        Pattern match = faceOrFallback(face, languageOf(face));
        found = answers.emplace(face, match ? fileOf(match.get()) : std::nullopt).first;
    }
    return found->second;
}

std::optional<FontFile> matchFontFace(const std::wstring& face, const std::string& language) {
    Pattern match = faceOrFallback(face, language);
    if (!match || !coversLanguage(match.get(), language)) {
        return std::nullopt;
    }
    return fileOf(match.get());
}

}  // namespace kit::core
