// The headless backend: no device at all. The window is a record, events come from the test's script,
// presented pictures and message boxes are recorded, and every box is answered at once.
#include "kit/backend/Backend.h"
#include "kit/core/Events.h"
#include "kit/headless/HeadlessState.h"
#include "platform/MessageBox.h"

namespace kit::backend {

namespace {

headless::HeadlessState& state() {
    return headless::headlessState();
}

// The close button once the frames of closeAfter have run; should the program go on regardless, the
// backend fails the frame after, so that no test can hang.
bool runSafetyNet() {
    const std::optional<int>& limit = state().script.closeAfter();
    if (!limit) {
        return true;
    }
    if (state().frame == *limit + 1) {
        core::deliverClose();
    }
    return state().frame <= *limit + 1;
}

}  // namespace

bool openWindow(const WindowSettings& settings) {
    headless::HeadlessState& s = state();
    if (s.window.open || (s.otherInstanceRunning && !settings.multipleInstancesAllowed)) {
        return false;
    }
    s.window = {true, settings};
    ++s.windowOpenCount;
    return true;
}

void closeWindow() {
    state().window.open = false;
}

bool pumpEvents() {
    headless::HeadlessState& s = state();
    if (!s.window.open) {
        return false;
    }
    ++s.frame;
    if (s.frameHook) {
        const std::function<void(int)> hook = s.frameHook;
        hook(s.frame);
    }
    s.devices.beginFrame();
    for (const headless::ScriptEvent& event : s.script.take(s.frame)) {
        headless::playEvent(event);
    }
    return runSafetyNet();
}

bool present(const core::Surface& backBuffer, int clientWidth, int clientHeight) {
    if (!state().window.open) {
        return false;
    }
    state().pictures.record(backBuffer, clientWidth, clientHeight, state().frame);
    return true;
}

bool resizeClient(int width, int height) {
    headless::HeadlessState& s = state();
    if (!s.window.open || s.failClientResize) {
        return false;
    }
    s.window.settings.clientWidth = width;
    s.window.settings.clientHeight = height;
    return true;
}

bool setTitle(const std::wstring& title) {
    if (!state().window.open) {
        return false;
    }
    state().window.settings.title = title;
    return true;
}

int readKeyStates(std::uint8_t states[256]) {
    if (state().script.keyReadFails(state().frame)) {
        return -1;
    }
    state().devices.readKeys(states);
    return 0;
}

int padCount() {
    return state().devices.padConnected() ? 1 : 0;
}

int readPad(XInputState* pad) {
    const headless::HeadlessState& s = state();
    if (!s.devices.padConnected() || s.script.padReadFails(s.frame)) {
        return -1;
    }
    *pad = s.devices.padState();
    return 0;
}

int showMessageBox(platform::WindowHandle, const wchar_t* text, const wchar_t* caption, unsigned style) {
    headless::HeadlessState& s = state();
    const headless::MessageBoxRecord record{text, caption, style, s.frame};
    s.messageBoxes.push_back(record);
    // A copy: the hook may show a box of its own, or set another hook.
    const std::function<void(const headless::MessageBoxRecord&)> hook = s.messageBoxHook;
    if (hook) {
        hook(record);
    }
    return platform::IDOK;
}

}  // namespace kit::backend
