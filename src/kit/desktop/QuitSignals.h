#pragma once
// SIGINT, SIGTERM and SIGHUP close the program as its close button does. SDL's own handlers stay off: a
// message box blocks the program inside SDL, where they could not end it. While a window or a box
// listens, a signal takes a box that shows away and waits for the next message processing; with nobody
// listening, the first signal has its default action. A signal that the program was started with
// ignored stays ignored (nohup). The quit signals and SIGALRM are unblocked on the thread that listens,
// since a parent may pass its mask on with them blocked; one that the mask held until then comes as a
// close.
//
// A program that hangs (a display that stopped answering holds it inside Xlib) never gets to that
// processing, so a close asked for by a signal has a deadline: the program still running
// CLOSE_DEADLINE_SECONDS after that signal, or a person's second quit signal, ends it at once with one
// line on standard error and the exit code QUIT_EXIT_BASE + the signal's number, as a shell reports a
// program that a signal ended.
//
// One request often comes as two signals at once: a terminal that closes passes SIGHUP on and the kernel
// sends its own as the shell ends, a logout sends SIGTERM then SIGHUP, timeout signals the process and
// then its group. So a second signal is a person's repeat only when it comes QUIT_REPEAT_SECONDS or more
// after the first, and SIGHUP, whose sender is a terminal or a session going away, never is; any other
// is the same request, whose close and deadline stand.
#include <signal.h>

namespace kit::desktop {

constexpr unsigned CLOSE_DEADLINE_SECONDS = 3;
constexpr unsigned QUIT_REPEAT_SECONDS = 1;
constexpr int QUIT_EXIT_BASE = 128;

void startListeningForQuit();  // the first call takes the signals
void stopListeningForQuit();
bool quitSignalPending();
bool takeQuitSignal();  // true once for the signal that came since the last take

sigset_t quitSignalSet();  // SIGINT, SIGTERM and SIGHUP, for the handlers that none of them may interrupt

}  // namespace kit::desktop
