/*
 * Holds the process's one headless state and plays scripted events into it: device changes go to
 * InputDevices, and key presses, menu commands and closes go to the kit core. scheduleEvent
 * compares the frame asked for with the frame count to decide whether an event waits in the script
 * or acts now.
 */
#include "kit/headless/HeadlessState.h"

#include "kit/core/Events.h"

namespace kit::headless {

HeadlessState& headlessState() {
    static HeadlessState state;
    return state;
}

void playEvent(const ScriptEvent& event) {
    InputDevices& devices = headlessState().devices;
    switch (event.kind) {
        case ScriptEvent::Kind::KeyDown:
            devices.setKey(event.code, true);
            break;
        case ScriptEvent::Kind::KeyUp:
            devices.setKey(event.code, false);
            break;
        case ScriptEvent::Kind::PressKey:
            devices.press(event.code, event.ctrl, event.alt, event.shift);
            core::deliverKeyPress(event.code, event.ctrl, event.alt, event.shift);
            break;
        case ScriptEvent::Kind::MenuCommand:
            core::deliverMenuCommand(event.code);
            break;
        case ScriptEvent::Kind::Close:
            core::deliverClose();
            break;
        case ScriptEvent::Kind::PadConnect:
            devices.connectPad(event.code != 0);
            break;
        case ScriptEvent::Kind::PadState:
            devices.setPadState(event.pad);
            break;
    }
}

void scheduleEvent(int frame, const ScriptEvent& event) {
    HeadlessState& state = headlessState();
    // With the count at 4, frame 5 is still to come and is scripted; frame 4 or earlier has begun,
    // so a menu command for frame 2 is moved to frame 5.
    if (frame > state.frame) {
        state.script.add(frame, event);
    } else if (event.changesDevices()) {
        playEvent(event);
    } else {
        state.script.add(state.frame + 1, event);
    }
}

}  // namespace kit::headless
