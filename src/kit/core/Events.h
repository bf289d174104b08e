#pragma once
// How a backend hands what the user did to the kit core, from inside backend::pumpEvents. Each of these
// dispatches synchronously through the main window's procedure chain.
namespace kit::core {

void deliverMenuCommand(int commandId);  // WM_COMMAND with the id in the low word (high word 0: menu)
// A key went down: when accelerators are on and one matches exactly (key, ctrl, alt, shift), WM_COMMAND
// with its id (high word 1). Answers whether an accelerator took the key.
bool deliverKeyPress(int keyCode, bool ctrl, bool alt, bool shift);
void deliverClose();  // WM_CLOSE, as the close button or Alt+F4 sends it

}  // namespace kit::core
