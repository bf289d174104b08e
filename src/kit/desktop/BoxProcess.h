#pragma once
// SDL shows an X11 message box from a process that it forks for the box, and waits for that process.
// The program reaches the box's process only through what these leave on a page that both share: its
// id, so that a quit signal can take the box away, and how it ended. The box's process ends with the
// program, however the program ends.
namespace kit::desktop {

enum class BoxEnd {
    byItsCall,    // answered, or never shown: SDL's result stands
    takenAway,    // by a quit signal, or closed from outside: as if answered
    displayLost,  // with the display
};

// Around SDL's call that shows a box. A box begun as dismissed ends as soon as its process starts.
void beginBoxProcess(bool dismissed);
BoxEnd endBoxProcess();

// Safe in a signal handler and in Xlib's handler of a broken connection.
bool inBoxProcess();
void dismissBoxProcess();  // ends the box that shows, or the one about to

// In the box's process, whose connection broke: ends it, taken away when displayAnswers() says that the
// display is still there, else (also when that question never returns) lost with the display.
[[noreturn]] void leaveBrokenBox(bool (*displayAnswers)());

}  // namespace kit::desktop
