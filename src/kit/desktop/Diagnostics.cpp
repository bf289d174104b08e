/*
 * Writes the backend's diagnostic lines to standard error. report formats printf-style text and
 * passes it to reportParts, which puts the program's name and ": " in front and a newline at the
 * end. Every path ends in one write loop, which sets SIGPIPE to be ignored before it writes and
 * leaves errno as the caller had it.
 */
#include "kit/desktop/Diagnostics.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace kit::desktop {

namespace {

constexpr const char* PROGRAM_NAME = "vx-lattice";

// Only calls that are safe in a signal handler.
void writeToStandardError(const char* text, std::size_t length) {
    // errno is put back at the end, so code that was running when this was called still finds the
    // errno it had.
    const int savedErrno = errno;
    ignoreBrokenPipes();
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, length);
        // An interrupted write is tried again. Any other failure, or a write of zero bytes, drops
        // the rest of the line.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            break;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
    errno = savedErrno;
}

}  // namespace

void report(const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut at 511 characters; vsnprintf always ends the buffer with '\0'.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    reportParts({text});
}

void reportParts(std::initializer_list<const char*> parts) {
    char line[640];
    std::size_t length = 0;
    const auto append = [&](const char* part) {
        // One byte is always kept for the newline, so a line is cut at 639 characters; once length
        // reaches 639, every later part adds nothing.
        const std::size_t count = std::min(std::strlen(part), sizeof line - 1 - length);
        std::memcpy(line + length, part, count);
        length += count;
    };
    append(PROGRAM_NAME);
    append(": ");
    for (const char* part : parts) {
        append(part);
    }
    line[length++] = '\n';
    writeToStandardError(line, length);
}

void reportMessageBox(const char* caption, const char* text) {
    const std::string line = std::string(caption) + ": " + text + "\n";
    writeToStandardError(line.data(), line.size());
}

void ignoreBrokenPipes() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace kit::desktop
