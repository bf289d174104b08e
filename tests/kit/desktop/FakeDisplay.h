#pragma once
// For the tests of the display's loss: a display on a socket of the test's own.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <string>

namespace kit::desktop::fixture {

// A socket that listens at the abstract address Xlib tries first for ":number": a display that takes a
// connection and never answers it, as a server that hangs, unless the test drops each connection.
class FakeDisplay {
public:
    FakeDisplay() {
        _socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        for (int number = 4700 + ::getpid() % 100; number < 4900 && _socket >= 0; ++number) {
            const std::string address = std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(number);
            sockaddr_un socketAddress{};
            socketAddress.sun_family = AF_UNIX;
            std::memcpy(socketAddress.sun_path, address.data(), address.size());
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + address.size());
            if (::bind(_socket, reinterpret_cast<sockaddr*>(&socketAddress), length) == 0 &&
                ::listen(_socket, 4) == 0) {
                _name = ":" + std::to_string(number);
                return;
            }
        }
    }
    ~FakeDisplay() { ::close(_socket); }
    FakeDisplay(const FakeDisplay&) = delete;
    FakeDisplay& operator=(const FakeDisplay&) = delete;

    const std::string& name() const { return _name; }  // empty when no address was free

    // As a server amid its reset: closes each connection as it comes until the asking process has ended;
    // answers how many came.
    int dropConnectionsUntilTheEndOf(pid_t asking) {
        int dropped = 0;
        for (siginfo_t ended{};
             ::waitid(P_PID, asking, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;) {
            pollfd incoming{_socket, POLLIN, 0};
            if (::poll(&incoming, 1, 20) > 0) {
                ::close(::accept(_socket, nullptr, nullptr));
                ++dropped;
            }
        }
        return dropped;
    }

private:
    int _socket = -1;
    std::string _name;
};

}  // namespace kit::desktop::fixture
