#pragma once
// The desktop backend's one way to say something on standard error: a line of its own, so that what the
// program says stays apart from what SDL and Xlib say.
namespace kit::desktop {

// "vx-lattice: " and the formatted text, as one line.
void report(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A message box that cannot be shown: its caption and text, as one line.
void reportMessageBox(const char* caption, const char* text);

}  // namespace kit::desktop
