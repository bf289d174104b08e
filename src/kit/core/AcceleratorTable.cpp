/*
 * Keeps accelerators in the order they were registered and answers a key press with the first
 * whose key and modifiers all match exactly.
 */
#include "kit/core/AcceleratorTable.h"

namespace kit::core {

// Key codes 0-255 and command ids 0-65535 only. Duplicates are kept, so a later accelerator for
// the same keys never matches.
bool AcceleratorTable::add(int commandId, int keyCode, bool ctrl, bool alt, bool shift) {
    if (commandId < 0 || commandId > MAX_COMMAND_ID || keyCode < 0 || keyCode >= KEY_CODE_COUNT) {
        return false;
    }
    _accelerators.push_back(Accelerator{commandId, keyCode, ctrl, alt, shift});
    return true;
}

std::optional<int> AcceleratorTable::match(int keyCode, bool ctrl, bool alt, bool shift) const {
    if (!_enabled) {
        return std::nullopt;
    }
    for (const Accelerator& accelerator : _accelerators) {
        if (accelerator.keyCode == keyCode && accelerator.ctrl == ctrl && accelerator.alt == alt &&
            accelerator.shift == shift) {
            return accelerator.commandId;
        }
    }
    return std::nullopt;
}

}  // namespace kit::core
