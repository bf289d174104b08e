#pragma once
// The status of a process that a test forked, once it has ended: for the tests of what the box's process
// and the quit signals do to processes.
#include <sys/types.h>
#include <sys/wait.h>

namespace kit::desktop::fixture {

inline int statusOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

}  // namespace kit::desktop::fixture
