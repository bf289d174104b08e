/*
 * Tells whether a local X display's server still accepts connections, by trying a Unix-socket
 * connect to it. displayServerListens parses the display number from DISPLAY and builds the
 * server's socket path. It then tries the abstract name and, failing that, the file.
 */
#include "kit/desktop/DisplayServer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace kit::desktop {

namespace {

constexpr const char* LOCAL_HOST = "unix";
constexpr long LARGEST_DISPLAY_NUMBER = 65535;

// The number of a local display, or -1 for a display of another form.
long localDisplayNumber(const char* display) {
    // An optional "unix" host prefix is skipped: "unix:1.0" and ":1" both give 1, and "host:0"
    // gives -1.
    const std::size_t host =
        std::strncmp(display, LOCAL_HOST, std::strlen(LOCAL_HOST)) == 0 ? std::strlen(LOCAL_HOST) : 0;
    const char* number = display + host;
    if (number[0] != ':' || std::isdigit(static_cast<unsigned char>(number[1])) == 0) {
        return -1;
    }
    char* end = nullptr;
    const long value = std::strtol(number + 1, &end, 10);
    // After the number, only the end of the string or a screen after '.' may follow. A value above
    // 65535, including strtol's result on overflow, counts as another form.
    return (*end == '\0' || *end == '.') && value <= LARGEST_DISPLAY_NUMBER ? value : -1;
}

// A name that begins with '\0' is in the abstract namespace.
bool takesConnection(const std::string& name) {
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address length counts only the copied bytes. The abstract name needs this, since its
    // leading '\0' means it has no terminator.
    const std::size_t length = std::min(name.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.data(), length);
    const bool taken = ::connect(probe, reinterpret_cast<sockaddr*>(&address),
                                 static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length)) == 0;
    ::close(probe);
    return taken;
}

}  // namespace

// Xlib's order: the abstract socket first, then the file.
bool displayServerListens(const char* display) {
    if (display == nullptr) {
        return false;
    }
    const long number = localDisplayNumber(display);
    if (number < 0) {
        // Displays of any other form count as listening, and a real connection attempt finds out.
        return true;
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    // The abstract name is the path with '\0' in front, e.g. "\0/tmp/.X11-unix/X0" for display 0.
    return takesConnection(std::string(1, '\0') + socket) || takesConnection(socket);
}

}  // namespace kit::desktop
