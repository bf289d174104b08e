#include "kit/desktop/QuitSignals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include "kit/desktop/Alarm.h"
#include "kit/desktop/BoxProcess.h"
#include "kit/desktop/Diagnostics.h"

namespace kit::desktop {

namespace {

constexpr int QUIT_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> g_listeners{0};
std::atomic<bool> g_pending{false};
std::atomic<std::int64_t> g_closeAskedAt{0};  // monotonic nanoseconds; set before g_closeAskedBy
std::atomic<int> g_closeAskedBy{0};           // the quit signal that asked for the close, once one has
bool g_taken = false;
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "read and written in a signal handler");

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
    reportParts({before, signalName(number), after, ": ended without closing"});
    ::_exit(QUIT_EXIT_BASE + number);
}

void onCloseDeadline(int) {
    static_assert(CLOSE_DEADLINE_SECONDS == 3, "the line says 3 s");
    endWithoutClosing(g_closeAskedBy.load(), "still running 3 s after ", "");
}

bool isPersonsRepeat(int number) {
    return number != SIGHUP &&
           monotonicNow() - g_closeAskedAt.load() >= QUIT_REPEAT_SECONDS * NANOSECONDS_PER_SECOND;
}

void onQuitSignal(int number) {
    const int savedErrno = errno;
    if (inBoxProcess()) {
        dismissBoxProcess();  // itself: the program has the signal too, or takes the box as answered
    } else if (g_closeAskedBy.load() != 0) {
        if (isPersonsRepeat(number)) {
            endWithoutClosing(number, "a second quit signal (", ")");
        }
    } else if (g_listeners.load() == 0) {
        ::signal(number, SIG_DFL);
        ::raise(number);  // delivered as the handler returns
    } else {
        g_closeAskedAt.store(monotonicNow());
        g_closeAskedBy.store(number);
        g_pending.store(true);
        setAlarmEnd(AlarmEnd::closeDeadline, CLOSE_DEADLINE_SECONDS, onCloseDeadline);
        dismissBoxProcess();
    }
    errno = savedErrno;
}

void takeSignalsOnce() {
    if (g_taken) {
        return;
    }
    g_taken = true;
    struct sigaction quit {};
    quit.sa_handler = onQuitSignal;
    quit.sa_flags = SA_RESTART;
    quit.sa_mask = quitSignalSet();  // one at a time: the second sees what the first set
    for (int number : QUIT_SIGNALS) {
        struct sigaction current {};
        if (::sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            ::sigaction(number, &quit, nullptr);
        }
    }
}

}  // namespace

// Counted before the unblocking, so that a signal that the parent's mask held is a close.
void startListeningForQuit() {
    takeSignalsOnce();
    g_listeners.fetch_add(1);
    unblockAlarm();
    const sigset_t quit = quitSignalSet();
    ::pthread_sigmask(SIG_UNBLOCK, &quit, nullptr);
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

sigset_t quitSignalSet() {
    sigset_t quit;
    sigemptyset(&quit);
    for (int number : QUIT_SIGNALS) {
        sigaddset(&quit, number);
    }
    return quit;
}

}  // namespace kit::desktop
