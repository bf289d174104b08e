#pragma once
// Windows and their window procedures, as the game sees them: a procedure can be read, replaced and
// called, and messages are dispatched synchronously on the one thread that runs the program.
#include <cstdint>

namespace platform {

struct Window;
using WindowHandle = Window*;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;
using WindowProc = LResult (*)(WindowHandle window, unsigned message, WParam wParam, LParam lParam);

constexpr unsigned WM_DESTROY = 0x0002;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_QUIT = 0x0012;
constexpr unsigned WM_COMMAND = 0x0111;

// The kit creates its main window with its own procedure; the window exists until destroyWindow.
// Handles are never reused: a handle kept after destroyWindow stays dead.
WindowHandle createWindow(WindowProc baseProc);
void destroyWindow(WindowHandle window);  // sends WM_DESTROY first; the handle is dead afterwards
bool isWindow(WindowHandle window);

WindowProc getWindowProc(WindowHandle window);  // null for a dead handle
// Returns the previous one; null, and nothing changed, for a dead handle or a null procedure.
WindowProc setWindowProc(WindowHandle window, WindowProc newProc);
LResult callWindowProc(WindowProc proc, WindowHandle window, unsigned message, WParam wParam, LParam lParam);
LResult sendMessage(WindowHandle window, unsigned message, WParam wParam,
                    LParam lParam);  // 0 for a dead handle

// The quit message: posted once, taken once by the message processing that ends the loop.
void postQuitMessage(int exitCode);
bool takeQuitMessage(int* exitCode);

constexpr unsigned lowWord(WParam value) {
    return static_cast<unsigned>(value & 0xFFFF);
}
constexpr WParam makeWParam(unsigned low, unsigned high) {
    return (low & 0xFFFFu) | ((high & 0xFFFFu) << 16);
}

}  // namespace platform
