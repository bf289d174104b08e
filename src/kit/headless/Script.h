#pragma once
// What a test scripted for each frame of the headless backend, in the order it was scripted.
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "kit/Kit.h"

namespace kit::headless {

struct ScriptEvent {
    enum class Kind { KeyDown, KeyUp, PressKey, MenuCommand, Close, PadConnect, PadState };
    Kind kind = Kind::KeyDown;
    int code = 0;  // the key code, the command id, or 1 / 0 for a pad connected / gone
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    XInputState pad{};

    // A change of what the devices read, as opposed to something delivered to the window.
    bool changesDevices() const;
};

class Script {
public:
    void add(int frame, const ScriptEvent& event) { _events[frame].push_back(event); }
    std::vector<ScriptEvent> take(int frame);  // the frame's events, forgotten here

    void failKeyRead(int frame) { _failedKeyReads.insert(frame); }
    void failPadRead(int frame) { _failedPadReads.insert(frame); }
    bool keyReadFails(int frame) const { return _failedKeyReads.count(frame) != 0; }
    bool padReadFails(int frame) const { return _failedPadReads.count(frame) != 0; }

    void closeAfter(int frames) { _closeAfter = frames; }
    const std::optional<int>& closeAfter() const { return _closeAfter; }

private:
    std::map<int, std::vector<ScriptEvent>> _events;
    std::set<int> _failedKeyReads;
    std::set<int> _failedPadReads;
    std::optional<int> _closeAfter;
};

}  // namespace kit::headless
