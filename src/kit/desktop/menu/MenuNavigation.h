#pragma once
// Which popups of the menu bar are open and which entry is highlighted, and how keys and the pointer change
// that, as a desktop's menu bar does. Each key press is one step, taken as it arrives:
// - Alt+letter opens the bar's popup with that access key, its first entry highlighted;
// - Up and Down move the highlight one entry, over separators, wrapping at the ends;
// - Right opens the highlighted submenu with its first entry highlighted, and on any other entry moves to
//   the next popup of the bar; Left closes the innermost submenu, and in the bar's popup moves to the
//   previous popup of the bar (both wrap around the bar);
// - Return chooses the highlighted item or opens the highlighted submenu, and with nothing highlighted
//   chooses nothing; a letter does so with the first entry of the innermost popup that has that access key;
// - an open submenu with nothing highlighted in it (the pointer opened it, or left it) has its entry
//   highlighted in the popup before it: Right and Return go into it, its first entry highlighted;
// - Escape closes one level: the innermost submenu, or in the bar's popup the menu.
// The pointer: over a title of the bar it opens that title's popup while another is open (and is shown
// over a title while none is); a press on a title opens or closes its popup, a press outside the menu
// closes it, a release on an item chooses it. Over an entry it highlights it at once, but a submenu waits
// for it as a native menu's does: the entry's submenu opens, or the submenu open beside another entry of
// its popup closes, only once the pointer has rested on the entry for SHOW_DELAY_MS (a native menu's show
// delay), counted by the times of the pointer's events: the event that leaves the entry ends the rest.
// Until then an open submenu stays, so that the pointer can reach it on a straight line over other
// entries, and reaching any part of it, its frame included, keeps it. Off the entries (a popup's frame,
// the bar, the picture, out of the window) what is open stays, and only the entries whose submenus are open
// stay highlighted. A press on an entry opens its submenu at once, as keys do.
// Times are in milliseconds of one clock, the pointer's events' and passTime's alike, and may wrap.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "kit/desktop/menu/MenuNode.h"

namespace kit::desktop {

class MenuNavigation {
public:
    enum class Key { UP, DOWN, LEFT, RIGHT, ENTER, ESCAPE };
    static constexpr int NONE = -1;
    static constexpr std::int32_t SHOW_DELAY_MS = 400;
    using Millis = std::uint32_t;

    struct State {
        // The open popups, outermost first: the index of the bar's title, then the index of each open
        // submenu's entry in the popup before it. Empty while the menu is closed.
        std::vector<int> path;
        int highlight = NONE;  // the highlighted entry of the innermost open popup
        int hotTitle = NONE;   // the title under the pointer while the menu is closed
        // The entry under the pointer in a popup whose submenu still shows, and that popup's level: it is
        // highlighted there in place of the submenu's entry until the pointer rests on it or comes back.
        int passing = NONE;
        std::size_t passingLevel = 0;

        // The highlighted title: the open popup's, else the one under the pointer.
        int shownTitle() const { return path.empty() ? hotTitle : path[0]; }
        // The highlighted entry of the open popup at a level: the entry the pointer passes over, the entry
        // of the submenu open beside it, or in the innermost popup the highlight.
        int highlightAt(std::size_t level) const {
            if (passing != NONE && level == passingLevel) {
                return passing;
            }
            return level + 1 < path.size() ? path[level + 1] : highlight;
        }

        bool operator==(const State& other) const {
            return path == other.path && highlight == other.highlight && hotTitle == other.hotTitle &&
                   passing == other.passing && passingLevel == other.passingLevel;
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

    void pointAtTitle(int title);  // NONE: at no title; also the pointer off the popups' entries
    void pointAtEntry(std::size_t level, int entry, Millis at);
    void pressTitle(int title);
    void pressEntry(std::size_t level, int entry);
    void releaseOnEntry(std::size_t level, int entry);
    // A rest of the pointer on an entry that has lasted SHOW_DELAY_MS by then takes effect.
    void passTime(Millis now);

    std::vector<unsigned> takeChosen();

private:
    const MenuNode* entryAt(std::size_t level, int entry) const;  // null when there is none
    void openTitle(int title, bool highlightFirst);
    void activate(int entry, bool highlightFirst);  // of the innermost popup: opens or chooses it
    void closeInnermost();
    void moveHighlight(int step);
    void moveTitle(int step);
    void settle();  // before a key: the entry the pointer passes over becomes the highlight
    void forgetPointer();
    // Highlights an entry of the popup at a level, closing what is open beyond that popup.
    void highlightIn(std::size_t level, int entry);
    void openUnderPointer(std::size_t level, int entry);  // highlights the entry and opens its submenu

    // Where the pointer rests, since when: an entry whose submenu is to open or to close another.
    struct Rest {
        std::size_t level;
        int entry;
        Millis since;
    };

    const std::vector<MenuNode>& _bar;
    State _state;
    std::optional<Rest> _rest;
    std::vector<unsigned> _chosen;
};

}  // namespace kit::desktop
