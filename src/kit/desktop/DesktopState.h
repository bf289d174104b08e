#pragma once
// What the desktop backend knows between calls. The state is made once and never destroyed: its
// session talks to SDL and the display as it goes, and at exit the display may be gone, so no exit
// handler may end it. closeWindow() ends the session.
// Not here: what a signal handler, Xlib's handler of a broken connection or the forked process of a
// message box must reach, which only a plain global of its own file can be safely: the quit signals
// (QuitSignals.cpp), the box's process (BoxProcess.cpp) and the loss of the display (DisplayLoss.cpp).
#include <memory>

#include "kit/desktop/DesktopSession.h"
#include "kit/desktop/InstanceLock.h"

namespace kit::desktop {

struct DesktopState {
    std::unique_ptr<DesktopSession> session;  // while the window is open
    InstanceLock instanceLock;
    int pumpDepth = 0;  // the kit may close the window from inside a pump
    bool closeAfterPump = false;
    bool closeWithoutWindow = false;  // a quit signal came before the window: none opens, the close is due
};

DesktopState& desktopState();

}  // namespace kit::desktop
