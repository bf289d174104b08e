#pragma once
// SDL's virtual game controller, a pad whose buttons the test sets, for the tests of the pads and of the
// window's events. SDL's game controllers run already.
#include <SDL.h>

namespace kit::desktop {

// The device index of a new virtual pad with every button and axis of a game controller; -1 when SDL has
// none to give.
inline int attachVirtualPad() {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    return SDL_JoystickAttachVirtualEx(&pad);
}

}  // namespace kit::desktop
