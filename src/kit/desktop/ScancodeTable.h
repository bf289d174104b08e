#pragma once
// The kit numbers keys by PC set-1 scan codes (kit/KeyCodes.h); SDL numbers them by USB usage. This is
// the one table between the two.
#include <SDL_scancode.h>

namespace kit::desktop {

// The kit's key code of an SDL scancode, 0 for a key the kit has no code for.
int kitKeyCode(SDL_Scancode scancode);

}  // namespace kit::desktop
