#pragma once
// Text conversions and comparisons of the platform.
#include <string>
#include <string_view>

namespace platform {

// Narrow text in the platform's ANSI code page (UTF-8 here; a malformed sequence gives U+FFFD per byte)
// to wide text, without a terminating character.
std::wstring ansiToWide(const char* text);

// Wide text as UTF-8, the platform's narrow form; a code unit that is no character becomes U+FFFD.
std::string wideToUtf8(std::wstring_view text);

// Length of the UTF-8 sequence led by this byte, 0 when it cannot lead one.
int utf8SequenceLength(unsigned char lead);

// Case-sensitive comparison of two whole zero-terminated texts: <0, 0, >0 by code units.
int compareText(const wchar_t* a, const wchar_t* b);

}  // namespace platform
