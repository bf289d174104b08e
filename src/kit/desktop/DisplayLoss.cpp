#include "kit/desktop/DisplayLoss.h"

#include <X11/Xlib.h>
#include <time.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdlib>

#include "kit/desktop/Alarm.h"
#include "kit/desktop/BoxProcess.h"
#include "kit/desktop/Diagnostics.h"
#include "kit/desktop/DisplayServer.h"

namespace kit::desktop {

namespace {

// How long the question for a new connection may take: a server that answers takes far less.
constexpr unsigned DISPLAY_ANSWER_SECONDS = 2;
// Between the questions of a display that refused: a server's reset takes some milliseconds.
constexpr long ASK_AGAIN_NANOSECONDS = 50000000;

std::jmp_buf g_boxReturn;
bool g_insideBox = false;
bool g_displayGone = false;       // the box's process found no display
bool g_connectionBroke = false;   // the program's own, while a box was up; why is asked at the end
const char* g_display = "unset";  // DISPLAY, for the line that the alarm's handler may write

// A server that dropped only one connection (closed from outside, as xkill does) still takes a new one; a
// server that ended refuses it. A server that resets as its last client leaves (an X server's default)
// drops the connections that come meanwhile: while it still listens, it is asked again until
// DISPLAY_ANSWER_SECONDS have nearly passed. The alarm is for a server that hangs and never answers: at
// DISPLAY_ANSWER_SECONDS onNoAnswer runs instead.
bool displayAnswers(void (*onNoAnswer)(int)) {
    unblockAlarm();
    setAlarmEnd(AlarmEnd::displayQuestion, DISPLAY_ANSWER_SECONDS, onNoAnswer);
    const std::int64_t lastQuestion =
        monotonicNow() + DISPLAY_ANSWER_SECONDS * NANOSECONDS_PER_SECOND - 2 * ASK_AGAIN_NANOSECONDS;
    Display* fresh = XOpenDisplay(nullptr);
    while (fresh == nullptr && displayServerListens(std::getenv("DISPLAY")) &&
           monotonicNow() < lastQuestion) {
        const timespec pause{0, ASK_AGAIN_NANOSECONDS};
        ::nanosleep(&pause, nullptr);
        fresh = XOpenDisplay(nullptr);
    }
    clearAlarmEnd(AlarmEnd::displayQuestion);
    if (fresh == nullptr) {
        return false;
    }
    XCloseDisplay(fresh);
    return true;
}

// The box's process says how it ended through the page it shares with the program, never in a line: a
// question that never returns leaves the display lost there.
void onNoAnswerInBox(int) {
    ::_exit(1);
}

bool boxDisplayAnswers() {
    return displayAnswers(onNoAnswerInBox);
}

void reportLoss(const char* what) {
    reportParts({what, " (DISPLAY=", g_display, ")"});
}

void reportDisplayLost() {
    reportLoss("the display was lost");
}

void onNoAnswer(int) {
    reportDisplayLost();
    ::_exit(1);
}

void readDisplayName() {
    const char* display = std::getenv("DISPLAY");
    g_display = display != nullptr ? display : "unset";
}

[[noreturn]] void endForLostDisplay() {
    readDisplayName();
    reportDisplayLost();
    std::exit(1);
}

[[noreturn]] void endForBrokenConnection() {
    readDisplayName();
    if (displayAnswers(onNoAnswer)) {
        reportLoss("the connection to the display was closed from outside");
    } else {
        reportDisplayLost();
    }
    std::exit(1);
}

// Xlib calls this with the connection's lock held and never expects it back. Leaving by longjmp skips
// only SDL's and Xlib's C frames, and the connection is not used again.
int onBrokenConnection(Display*) {
    if (inBoxProcess()) {
        leaveBrokenBox(boxDisplayAnswers);
    }
    if (g_insideBox) {
        std::longjmp(g_boxReturn, 1);
    }
    endForBrokenConnection();
}

}  // namespace

void watchForDisplayLoss() {
    // A write on a connection that the server closed would end the program by SIGPIPE before Xlib reads
    // that the connection broke and calls the handler.
    ignoreBrokenPipes();
    XSetIOErrorHandler(onBrokenConnection);
}

bool runUnlessDisplayLost(void (*call)(void*), void* data) {
    if (setjmp(g_boxReturn) != 0) {
        g_insideBox = false;
        g_connectionBroke = true;
        return false;
    }
    g_insideBox = true;
    call(data);
    g_insideBox = false;
    return true;
}

void noteDisplayLost() {
    g_displayGone = true;
}

void endIfDisplayLost() {
    if (g_displayGone) {
        endForLostDisplay();
    }
    if (g_connectionBroke) {
        endForBrokenConnection();
    }
}

}  // namespace kit::desktop
