/*
 * Keeps which popups of the menu bar are open and which entry is highlighted, as a path of indices
 * down the bar's tree plus a highlight in the innermost popup, and changes them in response to
 * keys (press, openByAccessKey, pickByAccessKey) and pointer events (pointAtTitle, pointAtEntry,
 * pressTitle, pressEntry, releaseOnEntry, passTime). Key steps first call settle, so an entry the
 * pointer is passing over becomes the real highlight. Pointer steps call forgetPointer to drop any
 * pending rest. A rest on an entry is stored with its start time, and passTime opens it once
 * SHOW_DELAY_MS has elapsed. Ids of chosen items collect in _chosen until takeChosen hands them
 * over and empties it.
 */
#include "kit/desktop/menu/MenuNavigation.h"

namespace kit::desktop {

namespace {

// The next entry from `from` in steps of `step` that passes the test, wrapping; NONE when none does.
// From NONE the first step lands on the first entry (or, going up, on the last).
template <typename Test>
int nextEntry(const std::vector<MenuNode>& entries, int from, int step, Test passes) {
    const int count = static_cast<int>(entries.size());
    // From NONE the search starts one step before its first target. With count 4, step 1 starts at
    // 3 and lands on 0, while step -1 starts at 0 and lands on 3.
    int at = from != MenuNavigation::NONE ? from : (step > 0 ? count - 1 : 0);
    // At most count tries, so each entry is tested once and NONE comes back when none passes. An
    // empty list runs no iteration, so it never reaches the modulo by zero.
    for (int tries = 0; tries < count; ++tries) {
        // Adding count keeps the value non-negative for a step of -1, because % of a negative
        // number is negative in C++. With at 0 and count 5 this gives 4.
        at = (at + step + count) % count;
        if (passes(entries[static_cast<std::size_t>(at)])) {
            return at;
        }
    }
    return MenuNavigation::NONE;
}

bool highlightable(const MenuNode& node) {
    return !node.isSeparator();
}

}  // namespace

bool MenuNavigation::openByAccessKey(char key) {
    // A key of 0 ends the loop at once, so it never matches. Only popup titles are candidates, and
    // the first in bar order wins.
    for (std::size_t title = 0; key != 0 && title < _bar.size(); ++title) {
        if (_bar[title].isPopup() && _bar[title].label.accessKey == key) {
            openTitle(static_cast<int>(title), true);
            return true;
        }
    }
    return false;
}

void MenuNavigation::press(Key key) {
    if (!isOpen()) {
        return;
    }
    // Must come before reading the highlight: settle may truncate the path and replace the
    // highlight with the entry the pointer was passing.
    settle();
    // isOpen guarantees a non-empty path, so size() - 1 is the innermost level.
    const MenuNode* highlighted = entryAt(_state.path.size() - 1, _state.highlight);
    // Nothing highlighted in an open submenu: its entry in the popup before it is, and leads into it.
    const bool intoSubmenu = _state.path.size() > 1 && highlighted == nullptr;
    switch (key) {
        case Key::UP:
            moveHighlight(-1);
            break;
        case Key::DOWN:
            moveHighlight(1);
            break;
        case Key::RIGHT:
            if (intoSubmenu) {
                moveHighlight(1);  // from nothing: onto the first entry
            } else if (highlighted != nullptr && highlighted->isPopup()) {
                // Opens the submenu with its first non-separator entry highlighted.
                activate(_state.highlight, true);
            } else {
                // On an item, or with nothing highlighted in the bar's own popup, Right moves to
                // the next popup title.
                moveTitle(1);
            }
            break;
        case Key::LEFT:
            if (_state.path.size() > 1) {
                // closeInnermost leaves the submenu's entry highlighted in its parent.
                closeInnermost();
            } else {
                moveTitle(-1);
            }
            break;
        case Key::ENTER:
            if (intoSubmenu) {
                moveHighlight(1);
            } else if (highlighted != nullptr) {
                // On an item this records its id and closes the menu; on a popup it opens it.
                activate(_state.highlight, true);
            }
            break;
        case Key::ESCAPE:
            if (_state.path.size() > 1) {
                closeInnermost();
            } else {
                closeAll();
            }
            break;
    }
}

bool MenuNavigation::pickByAccessKey(char key) {
    if (!isOpen() || key == 0) {
        return false;
    }
    settle();
    // Searching from NONE with step 1 scans from entry 0, so the first entry with that access key
    // in popup order wins.
    const int entry = nextEntry(entriesAt(_state.path.size() - 1), NONE, 1,
                                [key](const MenuNode& node) { return node.label.accessKey == key; });
    if (entry == NONE) {
        return false;
    }
    activate(entry, true);
    return true;
}

void MenuNavigation::closeAll() {
    _state.path.clear();
    // hotTitle is left as it is; openTitle already cleared it when the menu opened.
    _state.highlight = NONE;
    forgetPointer();
}

void MenuNavigation::pointAtTitle(int title) {
    forgetPointer();
    if (!isOpen()) {
        _state.hotTitle = title;
        return;
    }
    // path[0] is only read after the isOpen check above.
    const bool anotherPopup = title >= 0 && static_cast<std::size_t>(title) < _bar.size() &&
                              title != _state.path[0] && _bar[static_cast<std::size_t>(title)].isPopup();
    if (anotherPopup) {
        // Hovering a different popup title while a popup is open switches to it at once, with
        // nothing highlighted.
        openTitle(title, false);
    } else {
        // The same title, a non-popup title or NONE only clears the innermost highlight; the open
        // path stays.
        _state.highlight = NONE;  // the entries of the open submenus stay highlighted, as their way
    }
}

void MenuNavigation::pointAtEntry(std::size_t level, int entry, Millis at) {
    const MenuNode* node = entryAt(level, entry);
    // Returns before forgetPointer, so an entry that does not exist leaves a pending rest in
    // place.
    if (node == nullptr) {
        return;
    }
    // Copied before forgetPointer clears _rest, so that a rest already running on this same entry
    // can keep its start time.
    const std::optional<Rest> rest = _rest;
    forgetPointer();
    const bool submenuShows = level + 1 < _state.path.size();
    if (submenuShows && _state.path[level + 1] == entry) {
        // passing was just cleared and no rest is set, so the submenu stays and any pending switch
        // away from it is cancelled.
        return;  // back on the entry of the submenu that shows
    }
    if (submenuShows) {
        // The path is left alone, so the submenu stays open while the pointer crosses other
        // entries toward it.
        _state.passing = entry;
        _state.passingLevel = level;
    } else {
        _state.highlight = highlightable(*node) ? entry : NONE;
    }
    // A rest is only recorded where its expiry changes something: closing the submenu that shows,
    // or opening this entry's submenu.
    if (submenuShows || node->isPopup()) {
        const bool stillThere = rest && rest->level == level && rest->entry == entry;
        // Repeated events on one entry keep the first time. Events at 1000 and 1200 keep since at
        // 1000, so passTime(1400) fires.
        _rest = stillThere ? rest : Rest{level, entry, at};
    }
}

void MenuNavigation::passTime(Millis now) {
    // The difference of two times that may have wrapped; an event older than the rest counts as before it.
    if (!_rest || static_cast<std::int32_t>(now - _rest->since) < SHOW_DELAY_MS) {
        return;
    }
    // Copied because forgetPointer resets _rest.
    const Rest rest = *_rest;
    forgetPointer();
    openUnderPointer(rest.level, rest.entry);
}

void MenuNavigation::pressTitle(int title) {
    if (title < 0 || static_cast<std::size_t>(title) >= _bar.size()) {
        return;
    }
    const MenuNode& node = _bar[static_cast<std::size_t>(title)];
    // Pressing the title whose popup is open closes the menu.
    if (isOpen() && _state.path[0] == title) {
        closeAll();
    } else if (node.isPopup()) {
        openTitle(title, false);
    } else if (node.isItem()) {
        _chosen.push_back(node.id);
        closeAll();
    }
}

void MenuNavigation::pressEntry(std::size_t level, int entry) {
    forgetPointer();
    // A press on the entry whose submenu already shows only drops the pointer state, and
    // highlightAt falls back to that entry.
    const bool itsSubmenuShows = level + 1 < _state.path.size() && _state.path[level + 1] == entry;
    if (!itsSubmenuShows) {
        openUnderPointer(level, entry);
    }
}

void MenuNavigation::releaseOnEntry(std::size_t level, int entry) {
    const MenuNode* node = entryAt(level, entry);
    if (node != nullptr && node->isItem()) {
        _chosen.push_back(node->id);
        closeAll();
    } else if (node != nullptr && node->isPopup()) {
        pressEntry(level, entry);
    }
}

std::vector<unsigned> MenuNavigation::takeChosen() {
    std::vector<unsigned> chosen;
    // Swapping leaves _chosen empty, so each id is handed out once.
    chosen.swap(_chosen);
    return chosen;
}

const MenuNode* MenuNavigation::entryAt(std::size_t level, int entry) const {
    // A level beyond the open path, or a negative entry such as NONE, gives null before any
    // indexing.
    if (level >= _state.path.size() || entry < 0) {
        return nullptr;
    }
    const std::vector<MenuNode>& entries = entriesAt(level);
    return static_cast<std::size_t>(entry) < entries.size() ? &entries[static_cast<std::size_t>(entry)]
                                                            : nullptr;
}

void MenuNavigation::openTitle(int title, bool highlightFirst) {
    forgetPointer();
    // The caller must pass a popup title; every caller in this file does, so path[0] always names
    // a popup.
    _state.path.assign(1, title);
    _state.highlight = highlightFirst ? nextEntry(entriesAt(0), NONE, 1, highlightable) : NONE;
    _state.hotTitle = NONE;
}

void MenuNavigation::activate(int entry, bool highlightFirst) {
    // entry must be a valid index into the innermost popup; callers take it from the highlight, a
    // search, or openUnderPointer after highlightIn.
    const MenuNode& node = entriesAt(_state.path.size() - 1)[static_cast<std::size_t>(entry)];
    if (node.isPopup()) {
        // The new level's highlight now refers to the submenu's own entries.
        _state.path.push_back(entry);
        _state.highlight = highlightFirst ? nextEntry(node.children, NONE, 1, highlightable) : NONE;
    } else if (node.isItem()) {
        _chosen.push_back(node.id);
        closeAll();
    }
}

// The submenu's entry stays highlighted in its parent, as the way back.
void MenuNavigation::closeInnermost() {
    // Called only with at least two levels. The last path element is the submenu's index in its
    // parent, so it becomes the parent's highlight.
    _state.highlight = _state.path.back();
    _state.path.pop_back();
}

void MenuNavigation::moveHighlight(int step) {
    const int next = nextEntry(entriesAt(_state.path.size() - 1), _state.highlight, step, highlightable);
    // In a popup of only separators nothing passes, and the highlight stays as it was.
    if (next != NONE) {
        _state.highlight = next;
    }
}

void MenuNavigation::moveTitle(int step) {
    // path[0] is itself a popup title, so the search finds at least it and wraps back to it when
    // it is the only one.
    const int title =
        nextEntry(_bar, _state.path[0], step, [](const MenuNode& node) { return node.isPopup(); });
    openTitle(title, true);
}

void MenuNavigation::settle() {
    // Copied because forgetPointer resets passing and passingLevel.
    const int entry = _state.passing;
    const std::size_t level = _state.passingLevel;
    forgetPointer();
    if (entry != NONE) {
        highlightIn(level, entry);
    }
}

void MenuNavigation::forgetPointer() {
    _rest.reset();
    _state.passing = NONE;
    _state.passingLevel = 0;
}

void MenuNavigation::highlightIn(std::size_t level, int entry) {
    const MenuNode* node = entryAt(level, entry);
    if (node != nullptr) {
        // Truncating to level + 1 closes every submenu beyond that popup.
        _state.path.resize(level + 1);
        // A separator closes the deeper submenus but leaves nothing highlighted.
        _state.highlight = highlightable(*node) ? entry : NONE;
    }
}

void MenuNavigation::openUnderPointer(std::size_t level, int entry) {
    // Read before highlightIn, which only drops deeper levels, so the pointer stays valid. Once
    // the path is truncated, level is the innermost popup that activate works on.
    const MenuNode* node = entryAt(level, entry);
    highlightIn(level, entry);
    if (node != nullptr && node->isPopup()) {
        activate(entry, false);
    }
}

}  // namespace kit::desktop
