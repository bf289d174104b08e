#pragma once
// The one place that knows how the program's paths (wide, backslash-separated as the game writes them)
// map to the native file names of this system. Every opener of a file goes through it.
#include <string>

namespace platform {

std::string nativePath(const std::wstring& path);  // UTF-8 bytes, each backslash turned into '/'

}  // namespace platform
