#pragma once
// For the tests of what the box's process, the quit signals and the display's loss do to processes: the
// status of a process that a test forked, once it has ended, and a standard error whose reader has gone.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace kit::desktop::fixture
