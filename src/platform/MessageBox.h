#pragma once
// A modal message box: waits until the user answers it. The style carries the icon and buttons
// (0x40 information with OK, 0 OK without icon). The window procedures of the program's windows
// may be dispatched while it is shown, as a system dialog's own message loop would.
//
// Showing a box needs a device, which the platform layer does not have: the kit installs a hook that
// shows it, at the program's start, so that a box before the kit's initialisation shows too. Without a
// hook the caption and text go to standard error as one line "caption: text", and the answer is 0, the
// failure value: nobody answered a box.
#include "platform/Window.h"

namespace platform {

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;

// Shows the box and answers as the user did; text and caption are never null when it is called.
using MessageBoxHook = int (*)(WindowHandle owner, const wchar_t* text, const wchar_t* caption,
                               unsigned style);

MessageBoxHook setMessageBoxHook(MessageBoxHook hook);  // null: none; answers the hook it replaces

// A null text or caption shows as empty.
int messageBox(WindowHandle owner, const wchar_t* text, const wchar_t* caption, unsigned style);

}  // namespace platform
