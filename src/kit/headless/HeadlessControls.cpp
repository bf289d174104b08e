// The controls of Headless.h: the script a test writes and the records it reads back.
#include "kit/headless/HeadlessState.h"

namespace kit::headless {

namespace {

// Leaves ctrl, alt and shift false and the pad state zeroed; the callers that need those fields
// set them on the returned copy.
ScriptEvent eventOf(ScriptEvent::Kind kind, int code = 0) {
    ScriptEvent event;
    event.kind = kind;
    event.code = code;
    return event;
}

}  // namespace

void reset() {
    // Assigns a default state over the single one, so frames, script, hooks, devices and records
    // all start over; the next pumpEvents then runs frame 1 again.
    headlessState() = HeadlessState{};
}

void keyDown(int frame, int keyCode) {
    scheduleEvent(frame, eventOf(ScriptEvent::Kind::KeyDown, keyCode));
}

void keyUp(int frame, int keyCode) {
    scheduleEvent(frame, eventOf(ScriptEvent::Kind::KeyUp, keyCode));
}

void holdKey(int fromFrame, int toFrame, int keyCode) {
    keyDown(fromFrame, keyCode);
    // The key up goes one frame past toFrame, so the key reads held through toFrame itself:
    // holdKey(3, 5, k) downs at frame 3 and ups at frame 6.
    keyUp(toFrame + 1, keyCode);
}

// Unlike keyDown, this is also delivered to the kit core as a key press, and the key and the
// modifiers read down for that frame only.
void pressKey(int frame, int keyCode, bool ctrl, bool alt, bool shift) {
    ScriptEvent event = eventOf(ScriptEvent::Kind::PressKey, keyCode);
    event.ctrl = ctrl;
    event.alt = alt;
    event.shift = shift;
    scheduleEvent(frame, event);
}

void menuCommand(int frame, int commandId) {
    scheduleEvent(frame, eventOf(ScriptEvent::Kind::MenuCommand, commandId));
}

void closeWindow(int frame) {
    scheduleEvent(frame, eventOf(ScriptEvent::Kind::Close));
}

// Not scripted as an event: the backend checks it on every pump. With 3, frame 4 delivers a close
// and pumpEvents fails from frame 5 on.
void closeAfter(int frames) {
    headlessState().script.closeAfter(frames);
}

void connectPad(int frame, bool connected) {
    // The flag travels as code 1 or 0, and playEvent turns it back with code != 0.
    scheduleEvent(frame, eventOf(ScriptEvent::Kind::PadConnect, connected ? 1 : 0));
}

void setPadState(int frame, const XInputState& state) {
    ScriptEvent event = eventOf(ScriptEvent::Kind::PadState);
    event.pad = state;
    scheduleEvent(frame, event);
}

// Only that frame fails: readKeyStates returns -1 in it and reads normally in every other frame.
// Marking a frame twice is the same as once.
void failKeyRead(int frame) {
    headlessState().script.failKeyRead(frame);
}

void failPadRead(int frame) {
    headlessState().script.failPadRead(frame);
}

void failClientResize(bool fail) {
    headlessState().failClientResize = fail;
}

void setOtherInstanceRunning(bool running) {
    headlessState().otherInstanceRunning = running;
}

void onMessageBox(std::function<void(const MessageBoxRecord&)> hook) {
    headlessState().messageBoxHook = std::move(hook);
}

void onFrame(std::function<void(int frame)> hook) {
    headlessState().frameHook = std::move(hook);
}

int framesRun() {
    return headlessState().frame;
}

int presentCount() {
    return static_cast<int>(headlessState().pictures.pictures().size());
}

// Pictures already recorded lose their pixels unless their frame is listed or they are the last
// one. A second call replaces the list; it does not add to it.
void keepPictures(const std::vector<int>& frames) {
    headlessState().pictures.keep(frames);
}

const std::vector<Picture>& pictures() {
    return headlessState().pictures.pictures();
}

std::optional<Picture> pictureOfFrame(int frame) {
    return headlessState().pictures.ofFrame(frame);
}

// Before the first present this is an empty picture of frame 0.
const Picture& lastPicture() {
    return headlessState().pictures.last();
}

const std::vector<MessageBoxRecord>& messageBoxes() {
    return headlessState().messageBoxes;
}

WindowRecord window() {
    return headlessState().window;
}

int windowOpenCount() {
    return headlessState().windowOpenCount;
}

void forgetRecords() {
    HeadlessState& state = headlessState();
    state.pictures.forget();
    // The swap with an empty vector frees the memory, which clear would keep; the script, the
    // frame count and the hooks stay as they are.
    std::vector<MessageBoxRecord>().swap(state.messageBoxes);
}

}  // namespace kit::headless
