/*
 * Tells device changes from deliveries and hands each frame's events over once: take moves them
 * out and erases the entry.
 */
#include "kit/headless/Script.h"

namespace kit::headless {

bool ScriptEvent::changesDevices() const {
    return kind == Kind::KeyDown || kind == Kind::KeyUp || kind == Kind::PadConnect || kind == Kind::PadState;
}

std::vector<ScriptEvent> Script::take(int frame) {
    const auto found = _events.find(frame);
    if (found == _events.end()) {
        return {};
    }
    std::vector<ScriptEvent> events = std::move(found->second);
    _events.erase(found);
    return events;
}

}  // namespace kit::headless
