#pragma once
// For the tests of what the box's process, the quit signals and the display's loss do to processes: the
// status of a process that a test forked, once it has ended, a standard error whose reader has gone, and
// a process held as on a display that stopped answering.
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace kit::desktop::fixture {

inline int statusOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// As `vx-lattice 2>&1 | tee run.txt` after Ctrl+C ended tee: a write to standard error raises SIGPIPE.
inline void leaveStandardErrorWithoutReader() {
    int pipe[2];
    if (::pipe(pipe) == 0) {
        ::dup2(pipe[1], STDERR_FILENO);
        ::close(pipe[0]);
        ::close(pipe[1]);
    }
}

// Holds the process as a display that stopped answering holds it inside Xlib: in a wait that nothing
// answers and that goes on after every signal. Gives up after ten seconds, long after any deadline.
inline void hangAsOnAStoppedDisplay() {
    int never[2];
    if (::pipe(never) != 0) {
        return;
    }
    pollfd waiting{never[0], POLLIN, 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        ::poll(&waiting, 1,
               static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(end - now).count()));
    }
}

}  // namespace kit::desktop::fixture
