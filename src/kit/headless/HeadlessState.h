#pragma once
// Everything the headless backend knows: the frame count, the script, the devices and the records.
// reset() puts it back as it is at start.
#include <functional>
#include <vector>

#include "kit/headless/Headless.h"
#include "kit/headless/InputDevices.h"
#include "kit/headless/PictureRecorder.h"
#include "kit/headless/Script.h"

namespace kit::headless {

struct HeadlessState {
    int frame = 0;  // frames run: calls of pumpEvents since reset
    Script script;
    InputDevices devices;
    PictureRecorder pictures;
    std::vector<MessageBoxRecord> messageBoxes;
    std::function<void(const MessageBoxRecord&)> messageBoxHook;
    std::function<void(int)> frameHook;
    WindowRecord window;
    int windowOpenCount = 0;
    bool failClientResize = false;
    bool otherInstanceRunning = false;
};

HeadlessState& headlessState();

// Plays the event now: a device change at once, a key press, menu command or close through the kit core.
void playEvent(const ScriptEvent& event);
// Scripts the event for that frame. A frame that has begun already is too late for it: a device change
// then happens at once, and a delivery waits for the next frame.
void scheduleEvent(int frame, const ScriptEvent& event);

}  // namespace kit::headless
