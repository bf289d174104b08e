#pragma once
// SIGINT and SIGTERM close the program as its close button does. SDL's own handlers stay off: a message
// box blocks the program inside SDL, where they could not end it. While a window or a box listens, a
// signal takes a box that shows away and waits for the next message processing; with nobody listening
// it has its default action. A signal that the program was started with ignored stays ignored.
namespace kit::desktop {

void startListeningForQuit();  // the first call takes the signals
void stopListeningForQuit();
bool quitSignalPending();
bool takeQuitSignal();  // true once for the signals that came since the last take

}  // namespace kit::desktop
