#pragma once
// One open window of the program with everything SDL does for it: the window, its events and the pads.
// The session is the one owner of SDL's lifetime: it starts SDL's video and game controllers as it opens
// and ends SDL as it is destroyed; nothing else starts or ends a part of SDL.
#include <SDL.h>

#include <memory>

#include "kit/backend/Backend.h"
#include "kit/desktop/DesktopEvents.h"
#include "kit/desktop/DesktopWindow.h"
#include "kit/desktop/GamePads.h"

namespace kit::desktop {

class DesktopSession {
public:
    // Null when SDL, the window or its renderer cannot be had, or when there is no display to show it on.
    static std::unique_ptr<DesktopSession> open(const backend::WindowSettings& settings);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    DesktopWindow& window() { return *_window; }
    DesktopEvents& events() { return *_events; }
    const GamePads& pads() const { return _pads; }

private:
    DesktopSession() = default;
    bool start(const backend::WindowSettings& settings);

    std::unique_ptr<DesktopWindow> _window;
    GamePads _pads;
    std::unique_ptr<DesktopEvents> _events;
};

}  // namespace kit::desktop
