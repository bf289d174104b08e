/*
 * Converts wide text to UTF-8 and narrow UTF-8 back, and compares wide texts by code unit.
 * wideToUtf8 encodes each wide unit on its own through appendUtf8, so surrogate units are never
 * joined into pairs; ansiToWide lets utf8SequenceLength size each sequence and replaces each
 * rejected byte separately.
 */
#include "platform/Text.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace platform {

namespace {

constexpr wchar_t REPLACEMENT = 0xFFFD;

void appendUtf8(std::string& out, char32_t code) {
    // Surrogates and values past U+10FFFF have no UTF-8 form, so they are written as U+FFFD.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = REPLACEMENT;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // Example: U+00E9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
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

int utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 could only lead an overlong two-byte form, and leads from 0xF5 up would pass
    // U+10FFFF, so both answer 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

std::string wideToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t unit : text) {
        appendUtf8(out, static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(unit)));
    }
    return out;
}

std::wstring ansiToWide(const char* text) {
    std::wstring out;
    if (text == nullptr) {
        return out;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const std::size_t size = std::strlen(text);
    std::size_t i = 0;
    while (i < size) {
        const int length = utf8SequenceLength(bytes[i]);
        if (length == 0 || i + length > size) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t code = length == 1 ? bytes[i] : bytes[i] & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (!valid || overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out += REPLACEMENT;
            // Only the lead byte is skipped, so the bytes after it are read again, a stray
            // continuation byte then giving its own U+FFFD.
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(code);
        i += length;
    }
    return out;
}

int compareText(const wchar_t* a, const wchar_t* b) {
    for (;; ++a, ++b) {
        const auto ca = static_cast<std::uint32_t>(*a);
        const auto cb = static_cast<std::uint32_t>(*b);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        if (ca == 0) {
            return 0;
        }
    }
}

}  // namespace platform
