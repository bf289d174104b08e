#pragma once
// Everything the desktop backend knows between calls. The state is made once and never destroyed: its
// session talks to SDL and the display as it goes, and at exit the display may be gone, so no exit
// handler may end it. closeWindow() ends the session.
#include <memory>

#include "kit/desktop/DesktopSession.h"
#include "kit/desktop/InstanceLock.h"

namespace kit::desktop {

struct DesktopState {
    std::unique_ptr<DesktopSession> session;  // while the window is open
    InstanceLock instanceLock;
    int pumpDepth = 0;  // the kit may close the window from inside a pump
    bool closeAfterPump = false;
};

DesktopState& desktopState();

}  // namespace kit::desktop
