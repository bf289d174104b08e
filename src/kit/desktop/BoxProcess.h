#pragma once
// SDL shows an X11 message box from a process that it forks for the box, and waits for that process.
// The program reaches the box's process only through what these leave on a page that both share: its
// id, so that a quit signal can take the box away.
namespace kit::desktop {

// Around SDL's call that shows a box. A box begun as dismissed ends as soon as its process starts.
void beginBoxProcess(bool dismissed);
void endBoxProcess();

void dismissBoxProcess();  // safe in a signal handler: ends the box that shows, or the one about to

}  // namespace kit::desktop
