#pragma once
// The key accelerators of the main window: key combinations that arrive as menu commands.
#include <optional>
#include <vector>

namespace kit::core {

class AcceleratorTable {
public:
    static constexpr int KEY_CODE_COUNT = 256;
    static constexpr int MAX_COMMAND_ID = 0xFFFF;  // a command travels in the low word of WM_COMMAND

    // False, and nothing added, for a key code or command id out of range.
    bool add(int commandId, int keyCode, bool ctrl, bool alt, bool shift);
    void setEnabled(bool enabled) { _enabled = enabled; }
    // The command of the first accelerator registered for exactly this key and these modifiers; none while
    // the table is switched off.
    std::optional<int> match(int keyCode, bool ctrl, bool alt, bool shift) const;

private:
    struct Accelerator {
        int commandId;
        int keyCode;
        bool ctrl;
        bool alt;
        bool shift;
    };

    std::vector<Accelerator> _accelerators;
    bool _enabled = false;
};

}  // namespace kit::core
