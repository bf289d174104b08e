#pragma once
// The engine's window procedure: acts on the menu commands and passes every message on to the kit's.
#include "platform/Window.h"

namespace terminal {

platform::LResult menuCommandProc(platform::WindowHandle window, unsigned message, platform::WParam wParam,
                                  platform::LParam lParam);

// Flips the tick of a debugger menu item, keeps its radio group consistent and stores the result in the
// developer switches.
void onDebuggerMenu(platform::WindowHandle window, unsigned commandId);

}  // namespace terminal
