#pragma once
// How a backend hands what the user did to the kit core, from inside backend::pumpEvents. Each of these
// dispatches synchronously through the main window's procedure chain.
namespace kit::core {

void deliverMenuCommand(int commandId);  // WM_COMMAND with the id in the low word (high word 0: menu)
// What the kit made of a key press.
enum class KeyPress {
    ignored,  // the backend's to use: a menu key, say
    command,  // an accelerator took it
    close,    // Alt+F4
};

// A key went down (not a repeat). An accelerator that matches exactly (key, ctrl, alt, shift), while
// accelerators are on and no menu is open, sends WM_COMMAND with its id (high word 1); Alt+F4 (with Shift
// or without, not with Ctrl) that no accelerator takes is the close button, as on every desktop.
KeyPress deliverKeyPress(int keyCode, bool ctrl, bool alt, bool shift, bool menuOpen = false);
void deliverClose();  // WM_CLOSE, as the close button or Alt+F4 sends it
bool windowAlive();   // false once a procedure destroyed the main window (a close, the menu's Quit)

}  // namespace kit::core
