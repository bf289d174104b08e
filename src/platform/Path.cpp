/*
 * Turns every backslash of a program path into a slash, then encodes the result as UTF-8.
 */
#include "platform/Path.h"

#include <algorithm>

#include "platform/Text.h"

namespace platform {

std::string nativePath(const std::wstring& path) {
    std::wstring separated = path;
    std::replace(separated.begin(), separated.end(), L'\\', L'/');
    return wideToUtf8(separated);
}

}  // namespace platform
