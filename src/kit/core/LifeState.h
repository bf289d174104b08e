#pragma once
// The kit's life: its settings, its main window and menu, its accelerators, and whether the message
// processing has seen the end of the window. end() puts it back as it was at start.
#include "kit/core/AcceleratorTable.h"
#include "kit/core/StartupSettings.h"
#include "platform/Menu.h"
#include "platform/Window.h"

namespace kit::core {

struct LifeState {
    StartupSettings settings;
    AcceleratorTable accelerators;
    platform::WindowHandle window = nullptr;
    bool initialized = false;
    bool backendOpen = false;
    bool messagesEnded = false;  // the window is gone, the quit message came, or the backend failed
};

LifeState& lifeState();

}  // namespace kit::core
