#pragma once
// A blocking message box with the kit's style bits (0x10 error, 0x30 warning, 0x40 information; the
// only button is OK). Where no box can be shown (no display), the caption and text go to standard error
// instead, so the program still goes on with the answer OK. A quit signal, the loss of the display or a
// close from outside (xkill) ends a box that shows as if it were answered.
#include <SDL.h>

namespace kit::desktop {

// Text and caption are never null (the platform's message box makes a null one empty).
int showSdlMessageBox(SDL_Window* parent, const wchar_t* text, const wchar_t* caption, unsigned style);

}  // namespace kit::desktop
