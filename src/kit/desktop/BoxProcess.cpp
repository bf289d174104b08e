#include "kit/desktop/BoxProcess.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <new>

namespace kit::desktop {

namespace {

// On a page shared with the box's process, which writes its id there as it starts.
struct SharedRecord {
    std::atomic<pid_t> box{0};
    std::atomic<bool> dismissed{false};
    std::atomic<bool> displayLost{false};
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "read and written in signal handlers and across processes");

SharedRecord* g_shared = nullptr;
std::atomic<pid_t> g_program{0};
std::atomic<bool> g_showing{false};

// In the child of every fork; only the one that SDL makes while a box is due is the box's process.
// It dies with the thread that forked it, which is SDL's call that waits for it, so with the program;
// a program that ended before that was set has left it to another parent.
// The id is written before the dismissal is read, and a quit signal sets the dismissal before it reads
// the id, so one of the two always sees the other.
void onForkInChild() {
    if (!g_showing.load()) {
        return;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != g_program.load()) {
        ::_exit(1);
    }
    g_shared->box.store(::getpid());
    if (g_shared->dismissed.load()) {
        ::_exit(1);
    }
}

bool shareOnce() {
    if (g_shared != nullptr) {
        return true;
    }
    void* page =
        ::mmap(nullptr, sizeof(SharedRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        return false;  // the box still shows; only a quit signal cannot take it away
    }
    g_shared = new (page) SharedRecord();
    ::pthread_atfork(nullptr, nullptr, onForkInChild);
    return true;
}

}  // namespace

void beginBoxProcess(bool dismissed) {
    if (!shareOnce()) {
        return;
    }
    g_shared->box.store(0);
    g_shared->dismissed.store(dismissed);
    g_shared->displayLost.store(false);
    g_program.store(::getpid());
    g_showing.store(true);
}

BoxEnd endBoxProcess() {
    if (!g_showing.exchange(false)) {
        return BoxEnd::byItsCall;
    }
    g_shared->box.store(0);
    if (g_shared->displayLost.load()) {
        return BoxEnd::displayLost;
    }
    return g_shared->dismissed.load() ? BoxEnd::takenAway : BoxEnd::byItsCall;
}

bool inBoxProcess() {
    return g_showing.load() && ::getpid() != g_program.load();
}

void dismissBoxProcess() {
    if (!g_showing.load()) {
        return;
    }
    g_shared->dismissed.store(true);
    const pid_t box = g_shared->box.load();
    if (box > 0) {
        ::kill(box, SIGKILL);
    }
}

void leaveBrokenBox(bool (*displayAnswers)()) {
    g_shared->dismissed.store(true);  // SDL tries another kind of box when this one fails: not that either
    g_shared->displayLost.store(true);
    if (displayAnswers()) {
        g_shared->displayLost.store(false);
    }
    ::_exit(1);
}

}  // namespace kit::desktop
