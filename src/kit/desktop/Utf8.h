#pragma once
// SDL, ImGui and fontconfig take UTF-8; the kit's texts are wide.
#include <string>
#include <string_view>

namespace kit::desktop {

// Wide text (UTF-32 code units here) as UTF-8; a code unit that is no character becomes U+FFFD.
std::string toUtf8(std::wstring_view text);

}  // namespace kit::desktop
