#pragma once
// Where the menu bar's titles and its open popups lie in a window, in whole pixels:
// - The titles run left to right and wrap onto a new row where the window's width ends, as a native bar's
//   do; the bar is as many rows high.
// - A popup is as wide as its widest entry, but never wider than the window: an entry too wide for it puts
//   its shortcut on a line of its own below the label, and a label still too wide wraps at its last blank
//   that fits (between two characters where none does), so no text is ever cut.
// - A popup lies inside the window. The bar's popup opens below its title, moved left as far as it must.
//   A submenu opens beside its entry, towards the side its parent opened to (right at first) where there
//   is room, else towards the other side; where neither side has room it lies against the window's right
//   edge below its entry, or above it, so that the entry stays in sight.
#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/desktop/menu/MenuNode.h"

namespace kit::desktop {

struct MenuBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct PlacedEntry {
    MenuBox box;  // where it is highlighted and where the pointer finds it
    std::vector<std::pair<std::size_t, std::size_t>> lines;  // the label's text on each line, byte ranges
    int textLeft = 0;       // of every line of the label, and of its tick left of it
    int textTop = 0;        // of its first line
    int shortcutRight = 0;  // where the shortcut ends, and its submenu arrow starts
    int shortcutTop = 0;
};

struct PlacedPopup {
    MenuBox box;  // its border included
    bool leftward = false;
    std::vector<PlacedEntry> entries;  // one for each entry, separators too
};

// What lies under a point of the window.
struct MenuHit {
    enum class Kind { PICTURE, BAR, TITLE, POPUP, ENTRY };
    Kind kind = Kind::PICTURE;
    std::size_t level = 0;  // of the popup of an entry
    int index = -1;         // of the title, or of the entry in its popup
};

class MenuLayout {
public:
    static constexpr int FONT_PIXELS = 14;
    static constexpr int TEXT_INSET = 3;  // above and below the text of a row
    static constexpr int ROW_HEIGHT = FONT_PIXELS + 2 * TEXT_INSET;
    static constexpr int LINE_HEIGHT = FONT_PIXELS + 2;  // from one line of an entry to the next
    static constexpr int BAR_MARGIN = 4;                 // before the first title of a row
    static constexpr int TITLE_PADDING = 8;              // left and right of a title's text
    static constexpr int BORDER = 1;
    static constexpr int POPUP_PADDING = 4;  // inside a popup's border
    static constexpr int ENTRY_INSET = 2;    // of an entry's box from the border
    static constexpr int TICK_COLUMN = 18;
    static constexpr int SHORTCUT_GAP = 16;
    static constexpr int ARROW_COLUMN = 20;  // the arrow of a submenu at its right end
    static constexpr int SEPARATOR_HEIGHT = 7;

    using Measure = std::function<int(std::string_view text)>;  // the width of a text in pixels

    MenuLayout(const std::vector<MenuNode>& bar, Measure measure) : _bar(bar), _measure(std::move(measure)) {}

    // The titles' boxes, one for each entry of the bar (an empty one for a separator), at a window width.
    const std::vector<MenuBox>& titles(int windowWidth);
    int barHeight(int windowWidth);
    // The open popups of a path (MenuNavigation::State::path), outermost first.
    const std::vector<PlacedPopup>& popups(const std::vector<int>& path, int windowWidth, int windowHeight);
    MenuHit hit(int x, int y, const std::vector<int>& path, int windowWidth, int windowHeight);

private:
    void layOutBar(int windowWidth);
    PlacedPopup shapeOf(const std::vector<MenuNode>& entries, int windowWidth) const;
    PlacedEntry shapeOf(const MenuNode& node, int top, int popupWidth, int arrowColumn) const;
    std::vector<std::pair<std::size_t, std::size_t>> wrap(const std::string& text, int width) const;

    const std::vector<MenuNode>& _bar;
    Measure _measure;
    int _barWidth = -1;  // the window width the bar was laid out for
    std::vector<MenuBox> _titles;
    int _barHeight = 0;
    std::vector<int> _popupsPath;  // what the popups were placed for
    int _popupsWidth = -1;
    int _popupsHeight = -1;
    std::vector<PlacedPopup> _popups;
};

}  // namespace kit::desktop
