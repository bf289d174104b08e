#pragma once
// Everything the kit core keeps between calls: its settings, its main window, its accelerators, whether
// the message processing has seen the end of the window, its images and its default font. end() replaces
// it with a new one, so that nothing in it can miss a reset; only the image tables' handle counts go on.
// What stays outside are caches of facts about the machine that no call of the kit changes:
// fontconfig's answers and FreeType's library.
#include <vector>

#include "kit/core/AcceleratorTable.h"
#include "kit/core/DefaultFont.h"
#include "kit/core/ImageStore.h"
#include "kit/core/StartupSettings.h"
#include "platform/Window.h"

namespace kit::core {

struct CoreState {
    StartupSettings settings;
    AcceleratorTable accelerators;
    platform::WindowHandle window = nullptr;
    bool initialized = false;
    bool backendOpen = false;
    bool messagesEnded = false;  // the window is gone, the quit message came, or the backend failed
    ImageStore images;
    DefaultFont font;
    std::vector<int> stretchColumns;  // the renderer's column table, kept so that a stretch allocates nothing
};

CoreState& coreState();

}  // namespace kit::core
