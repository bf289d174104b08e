// The kit's backend on a desktop: the window, its events, the picture, input and message boxes.
#include "kit/backend/Backend.h"
#include "kit/core/Events.h"
#include "kit/desktop/DesktopState.h"
#include "kit/desktop/Diagnostics.h"
#include "kit/desktop/DisplayLoss.h"
#include "kit/desktop/MessageBoxes.h"
#include "kit/desktop/QuitSignals.h"

namespace kit::backend {

namespace {

// This is the name under which the instance lock is taken when the settings forbid a second copy.
constexpr const char* INSTANCE_LOCK_NAME = "vx-lattice";

desktop::DesktopState& state() {
    return desktop::desktopState();
}

// The session is destroyed, which also quits SDL, before the lock is released, so another copy can
// take the lock only once this window is gone.
void endSession() {
    state().session.reset();
    state().instanceLock.release();
}

}  // namespace

// Returns false when a window or an owed close already exists, another copy holds the lock, or the
// session fails to open.
bool openWindow(const WindowSettings& settings) {
    desktop::endIfDisplayLost();
    desktop::DesktopState& s = state();
    if (s.session || s.closeWithoutWindow) {
        return false;
    }
    // A quit signal that came before the window (while a box of the start was up) has asked for the close
    // already: the start goes on without a window, and its first message processing gets the close.
    if (desktop::takeQuitSignal()) {
        s.closeWithoutWindow = true;
        return true;
    }
    if (!settings.multipleInstancesAllowed && !s.instanceLock.acquire(INSTANCE_LOCK_NAME)) {
        desktop::report("another copy is already running");
        return false;
    }
    desktop::watchForDisplayLoss();
    s.session = desktop::DesktopSession::open(settings);
    if (!s.session) {
        // A failed open gives the lock back, so that a later try can take it again.
        s.instanceLock.release();
        return false;
    }
    return true;
}

void closeWindow() {
    desktop::endIfDisplayLost();
    desktop::DesktopState& s = state();
    // This drops a close still owed from a quit signal that came before any window.
    s.closeWithoutWindow = false;
    if (!s.session) {
        return;
    }
    // Inside a pump the session must outlive the running events, so the window is only hidden,
    // which also stops the pump's event loop; pumpEvents ends the session once the outermost pump
    // returns.
    if (s.pumpDepth > 0) {
        s.session->window().hide();
        s.closeAfterPump = true;
        return;
    }
    endSession();
}

bool pumpEvents() {
    desktop::endIfDisplayLost();
    desktop::DesktopState& s = state();
    // The close owed since openWindow took a quit signal is delivered once, in place of any
    // events.
    if (s.closeWithoutWindow) {
        s.closeWithoutWindow = false;
        core::deliverClose();
        return true;
    }
    if (!s.session) {
        return false;
    }
    ++s.pumpDepth;
    s.session->events().pump();
    --s.pumpDepth;
    // Only the outermost pump ends a session whose close came while it ran.
    if (s.closeAfterPump && s.pumpDepth == 0) {
        s.closeAfterPump = false;
        endSession();
    }
    return true;
}

bool present(const core::Surface& backBuffer, int clientWidth, int clientHeight) {
    desktop::endIfDisplayLost();
    desktop::DesktopState& s = state();
    // After a close inside a pump, the window is hidden and about to end, so nothing is presented.
    return s.session && !s.closeAfterPump &&
           s.session->window().present(backBuffer, clientWidth, clientHeight);
}

bool resizeClient(int width, int height) {
    desktop::endIfDisplayLost();
    return state().session && state().session->window().resizeClient(width, height);
}

bool setTitle(const std::wstring& title) {
    desktop::endIfDisplayLost();
    return state().session && state().session->window().setTitle(title);
}

int readKeyStates(std::uint8_t states[256]) {
    desktop::endIfDisplayLost();
    if (!state().session || states == nullptr) {
        return -1;
    }
    return state().session->events().readKeyStates(states);
}

int padCount() {
    desktop::endIfDisplayLost();
    return state().session ? state().session->pads().count() : 0;
}

int readPad(XInputState* pad) {
    desktop::endIfDisplayLost();
    return state().session ? state().session->pads().readFirst(pad) : -1;
}

int showMessageBox(platform::WindowHandle owner, const wchar_t* text, const wchar_t* caption,
                   unsigned style) {
    desktop::endIfDisplayLost();
    // The box gets the kit's window as parent only when an owner is given and a session exists,
    // and otherwise it has none.
    SDL_Window* parent =
        owner != nullptr && state().session ? state().session->window().sdlWindow() : nullptr;
    return desktop::showSdlMessageBox(parent, text, caption, style);
}

}  // namespace kit::backend
