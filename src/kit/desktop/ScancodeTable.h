#pragma once
// The kit numbers keys by PC set-1 scan codes (kit/KeyCodes.h); SDL numbers them by USB usage. This is
// the one table between the two.
#include <SDL_scancode.h>

namespace kit::desktop {

// The kit's key code of an SDL scancode, 0 for a key the kit has no code for and for a number that is no
// scancode (an int: an SDL_Scancode cannot hold every number that may come).
int kitKeyCode(int scancode);

}  // namespace kit::desktop
