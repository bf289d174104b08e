/*
 * Turns WM_COMMAND menu commands into actions on the running AppEngine and into the developer
 * switches of DebuggerParams, then hands every message on to the procedure kept in
 * AppEngine::_baseWindowProc. Commands act only while AppEngine::_instance is set, though the
 * message still reaches the base procedure. Debugger items keep their state as menu ticks: a click
 * flips or clears ticks through the platform menu calls, the tick is read back from the menu, and
 * the switch is written from what the menu reports.
 */
#include "terminal/MenuCommands.h"

#include <cstdint>

#include "kit/Kit.h"
#include "platform/Menu.h"
#include "terminal/AppEngine.h"
#include "terminal/MenuResource.h"
#include "unity/DebuggerParams.h"

namespace terminal {

namespace {

using unity::DebuggerParams;

// Ties a tickable menu item to the bool switch of DebuggerParams it sets, through a pointer to
// member, so one loop serves all four point items.
struct ToggleItem {
    unsigned id;
    bool DebuggerParams::*field;
};

constexpr ToggleItem POINT_TOGGLES[] = {
    {MENU_POINTS_CENTER, &DebuggerParams::collisionPointsCenter},
    {MENU_POINTS_FRONT, &DebuggerParams::collisionPointsFront},
    {MENU_POINTS_BOTTOM, &DebuggerParams::collisionPointsBottom},
    {MENU_POINTS_TOP, &DebuggerParams::collisionPointsTop},
};

// A radio group's items in the order they are visited, each with the value that its tick stands for.
struct RadioItem {
    unsigned id;
    std::int32_t value;
};

// The values follow the meanings in DebuggerParams (1 centre, 2 front, 3 bottom, 4 top), not the
// order of the ids: MENU_VALUES_BOTTOM is 40031 and MENU_VALUES_TOP is 40029.
constexpr RadioItem VALUE_GROUP[] = {
    {MENU_VALUES_CENTER, 1},
    {MENU_VALUES_FRONT, 2},
    {MENU_VALUES_BOTTOM, 3},
    {MENU_VALUES_TOP, 4},
};

constexpr RadioItem COORDINATE_GROUP[] = {
    {MENU_COORDS_CENTER, 1},
    {MENU_COORDS_STATIC, 2},
};

// state starts at 0, so if the call does not fill it in, the item reads as unticked and a flip
// sets only MFS_CHECKED.
unsigned readState(platform::MenuHandle menu, unsigned id) {
    unsigned state = 0;
    platform::getMenuItemState(menu, id, &state);
    return state;
}

// An item that is not in the menu counts as unticked.
bool isTicked(platform::MenuHandle menu, unsigned id) {
    const unsigned state = platform::getMenuState(menu, id);
    return state != platform::MENU_STATE_NOT_FOUND && (state & platform::MFS_CHECKED) != 0;
}

bool flipTick(platform::MenuHandle menu, unsigned id) {
    // The result is read back through isTicked instead of taken from the XOR, so it is what the
    // menu holds after the change; an item missing from the menu reads false.
    platform::setMenuItemState(menu, id, readState(menu, id) ^ platform::MFS_CHECKED);
    return isTicked(menu, id);
}

// Flips the clicked item and clears every other; the group's value is the clicked one's when ticked.
template <std::size_t N>
bool selectRadio(platform::MenuHandle menu, const RadioItem (&group)[N], unsigned id,
                 std::int32_t DebuggerParams::*field) {
    const RadioItem* clicked = nullptr;
    for (const RadioItem& item : group) {
        if (item.id == id) {
            clicked = &item;
        }
    }
    // An id outside this group returns false, which lets onDebuggerMenu try the next group.
    if (clicked == nullptr) {
        return false;
    }
    for (const RadioItem& item : group) {
        const unsigned state = readState(menu, item.id);
        // Clicking the ticked item unticks it, leaving nothing ticked and the switch at 0.
        // Example: Centre ticked, click Front: Centre is cleared, Front ticked and
        // collisionValueMode becomes 2; clicking Front again sets it to 0.
        const unsigned next = item.id == id ? state ^ platform::MFS_CHECKED : state & ~platform::MFS_CHECKED;
        platform::setMenuItemState(menu, item.id, next);
    }
    const std::int32_t value = isTicked(menu, id) ? clicked->value : 0;
    DebuggerParams::getInstance().*field = value;
    return true;
}

// False when the window could not take the size: the program then ends with the old scale.
bool changeScale(AppEngine& engine, std::int32_t scale) {
    // A nonzero result from setWindowClientSize is failure; the size is the picture size times the
    // scale, and _scale changes only once the window has taken it.
    if (kit::setWindowClientSize(scale * AppEngine::PICTURE_WIDTH, scale * AppEngine::PICTURE_HEIGHT) != 0) {
        platform::postQuitMessage(0);
        return false;
    }
    engine._scale = scale;
    return true;
}

}  // namespace

platform::LResult menuCommandProc(platform::WindowHandle window, unsigned message, platform::WParam wParam,
                                  platform::LParam lParam) {
    AppEngine* engine = AppEngine::_instance;
    if (engine != nullptr && message == platform::WM_COMMAND) {
        // For both menu items and accelerators, the command id is in the low word of wParam.
        const unsigned id = platform::lowWord(wParam);
        switch (id) {
            case MENU_START:
                // The second argument is true only when the engine's _debug is 1; MENU_START_DEBUG
                // always passes true.
                engine->start(true, engine->_debug == 1);
                break;
            case MENU_START_DEBUG:
                engine->start(true, true);
                break;
            case MENU_RESET:
                engine->reset();
                break;
            case MENU_QUIT:
                engine->_mode = MODE_STOP;
                platform::sendMessage(window, platform::WM_CLOSE, 0, 0);
                break;
            case MENU_STOP:
                engine->_mode = MODE_STOP;
                break;
            case MENU_SCALE_1X:
            case MENU_SCALE_2X:
            case MENU_SCALE_4X:
                if (!changeScale(*engine, id == MENU_SCALE_1X ? 1 : id == MENU_SCALE_2X ? 2 : 4)) {
                    // After a failed resize the message stops here, and the base procedure never
                    // sees this WM_COMMAND.
                    return 0;
                }
                break;
            case MENU_POINTS_CENTER:
            case MENU_POINTS_FRONT:
            case MENU_POINTS_BOTTOM:
            case MENU_POINTS_TOP:
            case MENU_VALUES_CENTER:
            case MENU_VALUES_FRONT:
            case MENU_VALUES_BOTTOM:
            case MENU_VALUES_TOP:
            case MENU_COORDS_CENTER:
            case MENU_COORDS_STATIC:
            case MENU_SPEED:
                onDebuggerMenu(window, id);
                break;
            default:
                break;
        }
    }
    // Every message, handled command or not, also reaches the base procedure.
    return platform::callWindowProc(AppEngine::_baseWindowProc, window, message, wParam, lParam);
}

void onDebuggerMenu(platform::WindowHandle window, unsigned commandId) {
    const platform::MenuHandle menu = platform::getMenu(window);
    for (const ToggleItem& item : POINT_TOGGLES) {
        if (item.id == commandId) {
            const bool ticked = flipTick(menu, commandId);
            DebuggerParams::getInstance().*item.field = ticked;
            return;
        }
    }
    // The || stops at the first group holding the id, so the coordinate group is tried only for
    // ids outside the value group.
    if (selectRadio(menu, VALUE_GROUP, commandId, &DebuggerParams::collisionValueMode) ||
        selectRadio(menu, COORDINATE_GROUP, commandId, &DebuggerParams::coordinateMode)) {
        return;
    }
    if (commandId == MENU_SPEED) {
        const bool ticked = flipTick(menu, commandId);
        // Stored as 1 or 0, the only values drawSpeed tells apart.
        DebuggerParams::getInstance().moveSpeedMode = ticked ? 1 : 0;
    }
}

}  // namespace terminal
