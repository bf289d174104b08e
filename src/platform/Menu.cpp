/*
 * Keeps menus in a handle table, each a copy of its template plus a flat list of item states,
 * beside a registry of templates by resource id and a map from window to attached menu. createMenu
 * flattens the popups depth first, and every state query scans that list by command id. A menu's
 * attachments go when it is destroyed, and getMenu also checks that the window and the menu both
 * still live.
 */
#include "platform/Menu.h"

#include <iterator>
#include <map>
#include <utility>

#include "platform/HandleTable.h"

namespace platform {

namespace {

struct ItemState {
    unsigned id;
    unsigned state;
};

struct MenuObject {
    MenuTemplate layout;
    std::vector<ItemState> items;  // every item of every popup, depth first: a lookup by id takes the first
};

HandleTable<MenuHandle, MenuObject>& menus() {
    static HandleTable<MenuHandle, MenuObject> table;
    return table;
}

std::map<int, MenuTemplate>& resources() {
    static std::map<int, MenuTemplate> table;
    return table;
}

// The menu attached to each window; a window that is gone makes its entry dead, a menu destroyed takes
// its entries with it.
std::map<WindowHandle, MenuHandle>& attachments() {
    static std::map<WindowHandle, MenuHandle> table;
    return table;
}

// Separators add nothing and a popup's children take its place: popups File{New, Open} and
// Edit{Copy} give New, Open, Copy.
void collectItems(const std::vector<MenuEntry>& entries, std::vector<ItemState>& items) {
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::Item) {
            items.push_back(ItemState{entry.id, 0});
        } else if (entry.kind == MenuEntry::Kind::Popup) {
            collectItems(entry.children, items);
        }
    }
}

// Returns the first match, so a duplicated id always reaches the earlier item; a dead handle gives
// null just as an unknown id does.
ItemState* findItem(MenuHandle menu, unsigned id) {
    MenuObject* object = menus().find(menu);
    if (object == nullptr) {
        return nullptr;
    }
    for (ItemState& item : object->items) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

void registerMenuResource(int resourceId, MenuTemplate menu) {
    // operator[] inserts or overwrites, which is what makes a second registration replace the
    // first.
    resources()[resourceId] = std::move(menu);
}

const MenuTemplate* findMenuResource(int resourceId) {
    const auto found = resources().find(resourceId);
    return found == resources().end() ? nullptr : &found->second;
}

MenuHandle createMenu(const MenuTemplate& layout) {
    // The object owns a copy of the layout, and its items are collected from that copy.
    MenuObject object{layout, {}};
    collectItems(object.layout.popups, object.items);
    return menus().add(std::move(object));
}

void destroyMenu(MenuHandle menu) {
    menus().remove(menu);
    // Each window a program opens is a new handle: dead entries would pile up for the process's life.
    std::map<WindowHandle, MenuHandle>& table = attachments();
    for (auto entry = table.begin(); entry != table.end();) {
        entry = entry->second == menu ? table.erase(entry) : std::next(entry);
    }
}

const MenuTemplate* menuLayout(MenuHandle menu) {
    const MenuObject* object = menus().find(menu);
    return object == nullptr ? nullptr : &object->layout;
}

void setMenu(WindowHandle window, MenuHandle menu) {
    if (isWindow(window)) {
        // A dead window is not stored; the menu handle is stored unchecked, and getMenu filters
        // out a destroyed one later.
        attachments()[window] = menu;
    }
}

MenuHandle getMenu(WindowHandle window) {
    const auto found = attachments().find(window);
    if (!isWindow(window) || found == attachments().end() || menus().find(found->second) == nullptr) {
        return nullptr;
    }
    return found->second;
}

bool getMenuItemState(MenuHandle menu, unsigned id, unsigned* state) {
    const ItemState* item = findItem(menu, id);
    if (item == nullptr || state == nullptr) {
        return false;
    }
    *state = item->state;
    return true;
}

bool setMenuItemState(MenuHandle menu, unsigned id, unsigned state) {
    ItemState* item = findItem(menu, id);
    if (item == nullptr) {
        return false;
    }
    item->state = state;
    return true;
}

unsigned getMenuState(MenuHandle menu, unsigned id) {
    const ItemState* item = findItem(menu, id);
    return item == nullptr ? MENU_STATE_NOT_FOUND : item->state;
}

}  // namespace platform
