#include "platform/Window.h"

#include <optional>

#include "platform/HandleTable.h"

namespace platform {

namespace {

struct WindowEntry {
    WindowProc proc;
    bool destroying = false;  // WM_DESTROY is under way: a second destroyWindow from it does nothing
};

HandleTable<WindowHandle, WindowEntry>& windows() {
    static HandleTable<WindowHandle, WindowEntry> table;
    return table;
}

std::optional<int> pendingQuit;

}  // namespace

WindowHandle createWindow(WindowProc baseProc) {
    return windows().add(WindowEntry{baseProc});
}

void destroyWindow(WindowHandle window) {
    WindowEntry* entry = windows().find(window);
    if (entry == nullptr || entry->destroying) {
        return;
    }
    entry->destroying = true;
    sendMessage(window, WM_DESTROY, 0, 0);
    windows().remove(window);
}

bool isWindow(WindowHandle window) {
    return windows().find(window) != nullptr;
}

WindowProc getWindowProc(WindowHandle window) {
    const WindowEntry* entry = windows().find(window);
    return entry == nullptr ? nullptr : entry->proc;
}

WindowProc setWindowProc(WindowHandle window, WindowProc newProc) {
    WindowEntry* entry = windows().find(window);
    if (entry == nullptr || newProc == nullptr) {
        return nullptr;
    }
    const WindowProc previous = entry->proc;
    entry->proc = newProc;
    return previous;
}

LResult callWindowProc(WindowProc proc, WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    return proc == nullptr ? 0 : proc(window, message, wParam, lParam);
}

LResult sendMessage(WindowHandle window, unsigned message, WParam wParam, LParam lParam) {
    // The procedure is read anew for every message, and nothing of the table is held across the call:
    // the procedure may replace itself or destroy its window.
    return callWindowProc(getWindowProc(window), window, message, wParam, lParam);
}

void postQuitMessage(int exitCode) {
    pendingQuit = exitCode;
}

bool takeQuitMessage(int* exitCode) {
    if (!pendingQuit) {
        return false;
    }
    if (exitCode != nullptr) {
        *exitCode = *pendingQuit;
    }
    pendingQuit.reset();
    return true;
}

}  // namespace platform
