#include "kit/desktop/QuitSignals.h"

#include <signal.h>

#include <atomic>
#include <cerrno>

#include "kit/desktop/BoxProcess.h"

namespace kit::desktop {

namespace {

constexpr int QUIT_SIGNALS[] = {SIGINT, SIGTERM};

std::atomic<int> g_listeners{0};
std::atomic<bool> g_pending{false};
bool g_taken = false;

void onQuitSignal(int number) {
    const int savedErrno = errno;
    if (g_listeners.load() == 0) {
        ::signal(number, SIG_DFL);
        ::raise(number);  // delivered as the handler returns
    } else {
        g_pending.store(true);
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
