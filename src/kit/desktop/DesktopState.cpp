/*
 * Creates the desktop state on first use and never destroys it.
 */
#include "kit/desktop/DesktopState.h"

namespace kit::desktop {

DesktopState& desktopState() {
    static DesktopState& state = *new DesktopState();
    return state;
}

}  // namespace kit::desktop
