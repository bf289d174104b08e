#include "platform/Text.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr wchar_t REPLACEMENT = 0xFFFD;

// Length of the UTF-8 sequence led by this byte, 0 when it cannot lead one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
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

}  // namespace

std::wstring ansiToWide(const char* text) {
    std::wstring out;
    if (text == nullptr) {
        return out;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const std::size_t size = std::strlen(text);
    std::size_t i = 0;
    while (i < size) {
        const int length = sequenceLength(bytes[i]);
        if (length == 0 || i + length > size) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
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
