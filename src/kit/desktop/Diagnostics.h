#pragma once
// The desktop backend's one way to say something on standard error: a line of its own, so that what the
// program says stays apart from what SDL and Xlib say. A standard error whose reader has gone (a pipe to
// a pager or to tee that ended) loses the line, and nothing else: the program ends as it would have, not
// by SIGPIPE.
//
// SIGPIPE is this file's alone, ignored for good from the backend's first line or first look at a display:
// Xlib may write on a connection that the server closed, a write that cannot be wrapped as a line's can,
// and nothing in the program wants the signal's default action back.
#include <initializer_list>

namespace kit::desktop {

// "vx-lattice: " and the formatted text, as one line.
void report(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "vx-lattice: " and the parts one after the other, as one line. Safe in a signal handler.
void reportParts(std::initializer_list<const char*> parts);

// A message box that cannot be shown: its caption and text, as one line.
void reportMessageBox(const char* caption, const char* text);

// A write to a pipe or socket whose reader has gone fails from now on instead of ending the program
// (141). Safe in a signal handler.
void ignoreBrokenPipes();

}  // namespace kit::desktop
