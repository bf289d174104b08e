#pragma once
// SIGINT, SIGTERM and SIGHUP close the program as its close button does. SDL's own handlers stay off: a
// message box blocks the program inside SDL, where they could not end it. While a window or a box
// listens, a signal takes a box that shows away and waits for the next message processing; with nobody
// listening, the first signal has its default action. A signal that the program was started with
// ignored stays ignored.
//
// A program that hangs (a display that stopped answering holds it inside Xlib) never gets to that
// processing, so a close asked for by a signal has a deadline: a second quit signal, or the program still
// running CLOSE_DEADLINE_SECONDS later, ends it at once with one line on standard error and the exit code
// QUIT_EXIT_BASE + the signal's number, as a shell reports a program that a signal ended.
namespace kit::desktop {

constexpr unsigned CLOSE_DEADLINE_SECONDS = 3;
constexpr int QUIT_EXIT_BASE = 128;

void startListeningForQuit();  // the first call takes the signals
void stopListeningForQuit();
bool quitSignalPending();
bool takeQuitSignal();  // true once for the signal that came since the last take

}  // namespace kit::desktop
