#pragma once
// SDL shows an X11 message box from a process that it forks for the box, and waits for that process.
// The program reaches the box's process only through what these leave on a page that both share: its
// id, so that a quit signal can take the box away, and whether it lost the display. The box's process
// ends with the program, however the program ends.
namespace kit::desktop {

// Around SDL's call that shows a box. A box begun as dismissed ends as soon as its process starts.
void beginBoxProcess(bool dismissed);
bool endBoxProcess();  // true when the box's process ended because the display went away

// Safe in a signal handler and in Xlib's handler of a broken connection.
bool inBoxProcess();
void dismissBoxProcess();                    // ends the box that shows, or the one about to
[[noreturn]] void leaveBoxForLostDisplay();  // in the box's process: noted for the program, then gone

}  // namespace kit::desktop
