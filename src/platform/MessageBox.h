#pragma once
// A modal message box: waits until the user answers it. The style carries the icon and buttons
// (0x40 information with OK, 0 OK without icon). The window procedures of the program's windows
// may be dispatched while it is shown, as a system dialog's own message loop would.
#include "platform/Window.h"

namespace platform {

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;

int messageBox(WindowHandle owner, const wchar_t* text, const wchar_t* caption, unsigned style);

}  // namespace platform
