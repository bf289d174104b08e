#pragma once
// Which popups of the menu bar are open and which entry is highlighted, and how keys and the pointer change
// that, as a desktop's menu bar does. Each key press is one step, taken as it arrives:
// - Alt+letter opens the bar's popup with that access key, its first entry highlighted;
// - Up and Down move the highlight one entry, over separators, wrapping at the ends;
// - Right opens the highlighted submenu with its first entry highlighted, and on any other entry moves to
//   the next popup of the bar; Left closes the innermost submenu, and in the bar's popup moves to the
//   previous popup of the bar (both wrap around the bar);
// - Return chooses the highlighted item or opens the highlighted submenu; a letter does so with the first
//   entry of the innermost popup that has that access key;
// - Escape closes one level: the innermost submenu, or in the bar's popup the menu.
// The pointer: over a title of the bar it opens that title's popup while another is open (and is shown
// over a title while none is), over an entry it highlights it and opens its submenu, a press on a title
// opens or closes its popup, a press outside the menu closes it, a release on an item chooses it.
#include <cstddef>
#include <vector>

#include "kit/desktop/menu/MenuNode.h"

namespace kit::desktop {

class MenuNavigation {
public:
    enum class Key { UP, DOWN, LEFT, RIGHT, ENTER, ESCAPE };
    static constexpr int NONE = -1;

    struct State {
        // The open popups, outermost first: the index of the bar's title, then the index of each open
        // submenu's entry in the popup before it. Empty while the menu is closed.
        std::vector<int> path;
        int highlight = NONE;  // the highlighted entry of the innermost open popup
        int hotTitle = NONE;   // the title under the pointer while the menu is closed

        // The highlighted title: the open popup's, else the one under the pointer.
        int shownTitle() const { return path.empty() ? hotTitle : path[0]; }
        // The highlighted entry of the open popup at a level: the entry of the submenu open beside it,
        // and in the innermost popup the highlight.
        int highlightAt(std::size_t level) const {
            return level + 1 < path.size() ? path[level + 1] : highlight;
        }

        bool operator==(const State& other) const {
            return path == other.path && highlight == other.highlight && hotTitle == other.hotTitle;
        }
        bool operator!=(const State& other) const { return !(*this == other); }
    };

    explicit MenuNavigation(const std::vector<MenuNode>& bar) : _bar(bar) {}

    const State& state() const { return _state; }
    bool isOpen() const { return !_state.path.empty(); }
    // The entries of the open popup at a level of the path (0: the popup of the bar's title).
    const std::vector<MenuNode>& entriesAt(std::size_t level) const {
        return popupEntries(_bar, _state.path, level);
    }

    bool openByAccessKey(char key);
    void press(Key key);
    bool pickByAccessKey(char key);
    void closeAll();

    void pointAtTitle(int title);  // NONE: at no title
    void pointAtEntry(std::size_t level, int entry);
    void pressTitle(int title);
    void releaseOnEntry(std::size_t level, int entry);

    std::vector<unsigned> takeChosen();

private:
    const MenuNode* entryAt(std::size_t level, int entry) const;  // null when there is none
    void openTitle(int title, bool highlightFirst);
    void activate(int entry, bool highlightFirst);  // of the innermost popup: opens or chooses it
    void closeInnermost();
    void moveHighlight(int step);
    void moveTitle(int step);

    const std::vector<MenuNode>& _bar;
    State _state;
    std::vector<unsigned> _chosen;
};

}  // namespace kit::desktop
