#include "kit/desktop/DisplayLoss.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdlib>

#include "kit/desktop/BoxProcess.h"
#include "kit/desktop/Diagnostics.h"

namespace kit::desktop {

namespace {

// How long the box's process waits for a new connection: a server that answers takes far less.
constexpr unsigned DISPLAY_ANSWER_SECONDS = 2;

std::jmp_buf g_boxReturn;
bool g_insideBox = false;
bool g_lost = false;

// A server that dropped only the box's connection (closed from outside, as xkill does) still takes a new
// one; a server that ended refuses it, and one that hangs ends the box's process by the alarm.
bool displayAnswers() {
    ::signal(SIGALRM, SIG_DFL);
    ::alarm(DISPLAY_ANSWER_SECONDS);
    Display* fresh = XOpenDisplay(nullptr);
    if (fresh == nullptr) {
        return false;
    }
    XCloseDisplay(fresh);
    return true;
}

// Xlib calls this with the connection's lock held and never expects it back. Leaving by longjmp skips
// only SDL's and Xlib's C frames, and the connection is not used again.
int onBrokenConnection(Display*) {
    if (inBoxProcess()) {
        leaveBrokenBox(displayAnswers);
    }
    if (g_insideBox) {
        std::longjmp(g_boxReturn, 1);
    }
    endForLostDisplay();
}

}  // namespace

void watchForDisplayLoss() {
    XSetIOErrorHandler(onBrokenConnection);
}

bool runUnlessDisplayLost(void (*call)(void*), void* data) {
    if (setjmp(g_boxReturn) != 0) {
        g_insideBox = false;
        g_lost = true;
        return false;
    }
    g_insideBox = true;
    call(data);
    g_insideBox = false;
    return true;
}

void noteDisplayLost() {
    g_lost = true;
}

void endIfDisplayLost() {
    if (g_lost) {
        endForLostDisplay();
    }
}

void endForLostDisplay() {
    const char* display = std::getenv("DISPLAY");
    report("the display was lost (DISPLAY=%s)", display != nullptr ? display : "unset");
    std::exit(1);
}

}  // namespace kit::desktop
