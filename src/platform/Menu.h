#pragma once
// Menus built from menu resources: a tree of popups and items described once as data by the program,
// registered under a resource id, and attached to a window by the kit. Item states are read and written
// by command id; the tick is bit MFS_CHECKED.
#include <string>
#include <vector>

#include "platform/Window.h"

namespace platform {

constexpr unsigned MFS_CHECKED = 0x8;
constexpr unsigned MENU_STATE_NOT_FOUND = 0xFFFFFFFFu;

struct MenuEntry {
    enum class Kind { Item, Separator, Popup };
    Kind kind = Kind::Item;
    std::wstring text;  // "&" marks the access key; a tab separates the shortcut text shown at the right
    unsigned id = 0;    // command id of an item
    std::vector<MenuEntry> children;  // entries of a popup
};

struct MenuTemplate {
    unsigned language = 0;
    std::vector<MenuEntry> popups;  // the menu bar, left to right
};

struct Menu;
using MenuHandle = Menu*;

void registerMenuResource(int resourceId, MenuTemplate menu);  // a second registration replaces the first
const MenuTemplate* findMenuResource(int resourceId);          // null when none is registered

MenuHandle createMenu(const MenuTemplate& layout);  // every item starts unticked
void destroyMenu(MenuHandle menu);
const MenuTemplate* menuLayout(MenuHandle menu);

void setMenu(WindowHandle window, MenuHandle menu);  // attaches; the window does not own it
MenuHandle getMenu(WindowHandle window);             // null when none is attached or it was destroyed

// By command id, searching nested popups too (an id given twice names its first item, depth first).
// get/set answer false for an unknown id or a null or destroyed menu.
bool getMenuItemState(MenuHandle menu, unsigned id, unsigned* state);
bool setMenuItemState(MenuHandle menu, unsigned id, unsigned state);
unsigned getMenuState(MenuHandle menu, unsigned id);  // MENU_STATE_NOT_FOUND for an unknown id

}  // namespace platform
