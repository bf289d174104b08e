/*
 * Encodes wide text as UTF-8 one code unit at a time: toUtf8 turns each unit into a code point
 * through its unsigned type, and append writes that code point as one to four bytes, after
 * replacing surrogates and values above U+10FFFF with U+FFFD.
 */
#include "kit/desktop/Utf8.h"

#include <type_traits>

namespace kit::desktop {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

void append(std::string& out, char32_t code) {
    // Surrogate halves and values beyond the Unicode range cannot be encoded, so they are swapped
    // for U+FFFD before a length is chosen.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = REPLACEMENT;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::string toUtf8(std::wstring_view text) {
    std::string out;
    // One byte per unit fits ASCII text without growth, and longer encodings grow the string past
    // this.
    out.reserve(text.size());
    for (wchar_t unit : text) {
        append(out, static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(unit)));
    }
    return out;
}

}  // namespace kit::desktop
