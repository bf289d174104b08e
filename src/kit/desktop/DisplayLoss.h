#pragma once
// The end of the program when its connection to the display breaks. Xlib reports a broken connection to
// one handler for the whole process and calls exit() when that returns; every later call on the dead
// connection may spin for ever, so nothing of the display is called again: the program writes one line
// and ends with exit code 1. The line tells why, as a new connection finds it: the display was lost (the
// server ended or does not answer), or the display is still there and the connection was closed from
// outside (xkill). A message box that is up ends first instead, since the trapped error that it shows
// still has its log line to write; the program then ends at the backend's next call.
namespace kit::desktop {

void watchForDisplayLoss();  // SIGPIPE ignored too, so that every broken connection reaches the handler

// Runs call(data), which shows a message box; a loss of the program's own connection meanwhile ends
// the call rather than the program. False when the display was lost.
bool runUnlessDisplayLost(void (*call)(void*), void* data);

void noteDisplayLost();  // the box's process found the display gone
void endIfDisplayLost();

}  // namespace kit::desktop
