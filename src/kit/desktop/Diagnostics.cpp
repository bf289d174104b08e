#include "kit/desktop/Diagnostics.h"

#include <cstdarg>
#include <cstdio>

namespace kit::desktop {

namespace {
constexpr const char* PROGRAM_NAME = "vx-lattice";
}  // namespace

void report(const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, text);
}

void reportMessageBox(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

}  // namespace kit::desktop
