#include "kit/desktop/DisplayLoss.h"

#include <X11/Xlib.h>

#include <csetjmp>
#include <cstdlib>

#include "kit/desktop/BoxProcess.h"
#include "kit/desktop/Diagnostics.h"

namespace kit::desktop {

namespace {

std::jmp_buf g_boxReturn;
bool g_insideBox = false;
bool g_lost = false;

// Xlib calls this with the connection's lock held and never expects it back. Leaving by longjmp skips
// only SDL's and Xlib's C frames, and the connection is not used again.
int onBrokenConnection(Display*) {
    if (inBoxProcess()) {
        leaveBoxForLostDisplay();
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
