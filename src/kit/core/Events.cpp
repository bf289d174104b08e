/*
 * Turns backend input into window messages sent synchronously to the main window that coreState
 * holds. Menu picks and matched accelerators become WM_COMMAND, while Alt+F4 and the close button
 * become WM_CLOSE.
 */
#include "kit/core/Events.h"

#include "kit/KeyCodes.h"
#include "kit/core/CoreState.h"

namespace kit::core {

namespace {

// These values go in the high word of WM_COMMAND's wParam and tell a menu pick from an
// accelerator.
constexpr unsigned FROM_MENU = 0;
constexpr unsigned FROM_ACCELERATOR = 1;

// A dead or missing window takes nothing: sendMessage answers 0 for it.
platform::WindowHandle target() {
    return coreState().window;
}

}  // namespace

void deliverMenuCommand(int commandId) {
    platform::sendMessage(target(), platform::WM_COMMAND,
                          platform::makeWParam(static_cast<unsigned>(commandId), FROM_MENU), 0);
}

KeyPress deliverKeyPress(int keyCode, bool ctrl, bool alt, bool shift, bool menuOpen) {
    const std::optional<int> command =
        menuOpen ? std::nullopt : coreState().accelerators.match(keyCode, ctrl, alt, shift);
    // A match is dropped if the window is gone, and the key is then handled as if nothing had
    // matched.
    if (command && platform::isWindow(target())) {
        platform::sendMessage(target(), platform::WM_COMMAND,
                              platform::makeWParam(static_cast<unsigned>(*command), FROM_ACCELERATOR), 0);
        return KeyPress::command;
    }
    if (keyCode == KEY_F4 && alt && !ctrl) {
        deliverClose();
        return KeyPress::close;
    }
    return KeyPress::ignored;
}

void deliverClose() {
    platform::sendMessage(target(), platform::WM_CLOSE, 0, 0);
}

bool windowAlive() {
    return platform::isWindow(target());
}

}  // namespace kit::core
