#pragma once
// An entry of the menu as the bar shows and steers it: the platform layout's entry with its text parsed.
#include <cstddef>
#include <vector>

#include "kit/desktop/menu/MenuLabel.h"
#include "platform/Menu.h"

namespace kit::desktop {

struct MenuNode {
    platform::MenuEntry::Kind kind;
    MenuLabel label;
    unsigned id;
    std::vector<MenuNode> children;

    bool isItem() const { return kind == platform::MenuEntry::Kind::Item; }
    bool isPopup() const { return kind == platform::MenuEntry::Kind::Popup; }
    bool isSeparator() const { return kind == platform::MenuEntry::Kind::Separator; }
};

std::vector<MenuNode> menuNodesOf(const std::vector<platform::MenuEntry>& entries);

// The entries of the popup at a level of a path of open popups: the bar's title at path[0], then each
// submenu's entry in the popup before it (level 0: the title's popup).
const std::vector<MenuNode>& popupEntries(const std::vector<MenuNode>& bar, const std::vector<int>& path,
                                          std::size_t level);

}  // namespace kit::desktop
