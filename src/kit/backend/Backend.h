#pragma once
// What a kit backend does for the kit core: the parts that need a device. Exactly one backend is
// linked into a program (headless for tests, desktop for players); the kit core calls these and
// nothing else of it. A backend reports raw facts; the kit core and the game interpret them.
#include <cstdint>
#include <string>

#include "kit/Kit.h"
#include "kit/backend/WindowSettings.h"

namespace kit::core {
class Surface;
}

namespace kit::backend {

// Opens the window. False when it cannot, or when another copy runs and multiple instances are refused.
// A backend that already holds the close of the window to come (the desktop's quit signal that came
// during a box before it) opens none and answers true: its first pumpEvents delivers that close.
bool openWindow(const WindowSettings& settings);
void closeWindow();  // also when openWindow was never called or failed

// Delivers what happened since the last call: menu choices and accelerator keys go to the kit core
// (core::deliverMenuCommand, core::deliverKeyPress), the close button to core::deliverClose.
// False when the backend itself failed.
bool pumpEvents();

// Shows the top-left clientWidth x clientHeight part of the back buffer (black where the client area
// reaches past it) and waits for the next presentation time of the refresh rate. False on failure.
// The back buffer is the core's from openWindow to closeWindow, and the program draws into it only right
// before it presents, so between two presents it holds the picture presented last: a backend may keep
// it and show it again from inside pumpEvents (a window the system uncovered, a menu over the picture)
// without a new present.
bool present(const core::Surface& backBuffer, int clientWidth, int clientHeight);

bool resizeClient(int width, int height);
bool setTitle(const std::wstring& title);

// A key or pad button whose going down the last pumpEvents took in reads down until the next pumpEvents,
// even when it is up again (Kit.h): only the backend sees the device's events and knows which are the
// game's.
int readKeyStates(std::uint8_t states[256]);  // 0 or -1
int padCount();
int readPad(XInputState* state);  // the first pad; 0 or -1

// The platform's message box (platform/MessageBox.h), installed as its hook by the kit core at the
// program's start; text and caption are never null.
int showMessageBox(platform::WindowHandle owner, const wchar_t* text, const wchar_t* caption, unsigned style);

}  // namespace kit::backend
