/*
 * Converts the platform's menu entries into a MenuNode tree, copying each entry and parsing its
 * text into a label, and finds the entry list of any open popup by walking a path of indices down
 * that tree.
 */
#include "kit/desktop/menu/MenuNode.h"

namespace kit::desktop {

std::vector<MenuNode> menuNodesOf(const std::vector<platform::MenuEntry>& entries) {
    std::vector<MenuNode> nodes;
    nodes.reserve(entries.size());
    for (const platform::MenuEntry& entry : entries) {
        nodes.push_back(
            MenuNode{entry.kind, parseMenuLabel(entry.text), entry.id, menuNodesOf(entry.children)});
    }
    return nodes;
}

const std::vector<MenuNode>& popupEntries(const std::vector<MenuNode>& bar, const std::vector<int>& path,
                                          std::size_t level) {
    // path[0] indexes the bar and each later element indexes the previous popup's entries. There
    // is no bounds check: path needs level + 1 valid elements. With path {2, 5} and level 1 the
    // result is bar[2].children[5].children.
    const std::vector<MenuNode>* entries = &bar[static_cast<std::size_t>(path[0])].children;
    for (std::size_t k = 1; k <= level; ++k) {
        entries = &(*entries)[static_cast<std::size_t>(path[k])].children;
    }
    return *entries;
}

}  // namespace kit::desktop
