/*
 * Writes, once per object, the monotonic time of the first presented frame in nanoseconds, ending
 * with a newline, to the descriptor that VX_FIRST_FRAME_FD holds as a number.
 */
#include "kit/desktop/StartupMark.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace kit::desktop {

namespace {
constexpr const char* FIRST_FRAME_FD_VARIABLE = "VX_FIRST_FRAME_FD";
}  // namespace

void StartupMark::framePresented() {
    if (_written) {
        return;
    }
    // The flag is set before the variable is checked, so later frames return at once even when the
    // variable is missing.
    _written = true;
    const char* variable = std::getenv(FIRST_FRAME_FD_VARIABLE);
    if (variable == nullptr) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string line =
        std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec) + "\n";
    const ssize_t written = ::write(std::atoi(variable), line.data(), line.size());
    (void)written;
}

}  // namespace kit::desktop
