#include "kit/desktop/QuitSignals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "kit/desktop/BoxProcess.h"

namespace kit::desktop {

namespace {

constexpr int QUIT_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> g_listeners{0};
std::atomic<bool> g_pending{false};
std::atomic<int> g_closeAskedBy{0};  // the quit signal that asked for the close, once one has
bool g_taken = false;

const char* signalName(int number) {
    switch (number) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "SIGHUP";
    }
}

// Only what is safe in a signal handler: no stdio, no exit handlers, nothing of the display.
[[noreturn]] void endWithoutClosing(int number, const char* before, const char* after) {
    char line[128] = "vx-lattice: ";
    std::strcat(line, before);
    std::strcat(line, signalName(number));
    std::strcat(line, after);
    std::strcat(line, ": ended without closing\n");
    (void)::write(STDERR_FILENO, line, std::strlen(line));
    ::_exit(QUIT_EXIT_BASE + number);
}

void onCloseDeadline(int) {
    static_assert(CLOSE_DEADLINE_SECONDS == 3, "the line says 3 s");
    endWithoutClosing(g_closeAskedBy.load(), "still running 3 s after ", "");
}

void armCloseDeadline() {
    struct sigaction deadline {};
    deadline.sa_handler = onCloseDeadline;
    sigemptyset(&deadline.sa_mask);
    ::sigaction(SIGALRM, &deadline, nullptr);
    ::alarm(CLOSE_DEADLINE_SECONDS);
}

void onQuitSignal(int number) {
    const int savedErrno = errno;
    if (inBoxProcess()) {
        dismissBoxProcess();  // itself: the program has the signal too, or takes the box as answered
    } else if (g_closeAskedBy.load() != 0) {
        endWithoutClosing(number, "a second quit signal (", ")");
    } else if (g_listeners.load() == 0) {
        ::signal(number, SIG_DFL);
        ::raise(number);  // delivered as the handler returns
    } else {
        g_closeAskedBy.store(number);
        g_pending.store(true);
        armCloseDeadline();
        dismissBoxProcess();
    }
    errno = savedErrno;
}

void takeSignalsOnce() {
    if (g_taken) {
        return;
    }
    g_taken = true;
    for (int number : QUIT_SIGNALS) {
        struct sigaction current {};
        if (::sigaction(number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
            continue;
        }
        struct sigaction quit {};
        quit.sa_handler = onQuitSignal;
        quit.sa_flags = SA_RESTART;
        sigemptyset(&quit.sa_mask);
        ::sigaction(number, &quit, nullptr);
    }
}

}  // namespace

void startListeningForQuit() {
    takeSignalsOnce();
    g_listeners.fetch_add(1);
}

void stopListeningForQuit() {
    g_listeners.fetch_sub(1);
}

bool quitSignalPending() {
    return g_pending.load();
}

bool takeQuitSignal() {
    return g_pending.exchange(false);
}

}  // namespace kit::desktop
