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
// - Every text and access key's underline is placed here, measured in whole pixels: the painter only
//   draws what lies here, and the pointer finds what is drawn.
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
    MenuBox underline;      // the row under the access key, on the line that holds it; empty when none
    int shortcutLeft = 0;   // of the shortcut, which ends at shortcutRight
    int shortcutRight = 0;  // where its submenu arrow starts
    int shortcutTop = 0;
};

struct PlacedPopup {
    MenuBox box;  // its border included
    bool leftward = false;
    std::vector<PlacedEntry> entries;  // one for each entry, separators too
};

struct PlacedTitle {
    MenuBox box;  // empty for a separator
    MenuBox underline;
};

// What lies under a point of the window.
struct MenuHit {
    enum class Kind { PICTURE, BAR, TITLE, POPUP, ENTRY };
    Kind kind = Kind::PICTURE;
    std::size_t level = 0;  // of the popup of an entry
    int index = -1;         // of the title, or of the entry in its popup
};

// The bar and its open popups as they lie in a window.
struct PlacedMenu {
    std::vector<PlacedTitle> titles;  // one for each entry of the bar
    int barHeight = 0;
    int width = 0;                    // of the window
    std::vector<PlacedPopup> popups;  // the open ones, outermost first

    MenuHit hit(int x, int y) const;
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

    using Measure = std::function<int(std::string_view text)>;  // the width of a text in whole pixels

    MenuLayout(const std::vector<MenuNode>& bar, Measure measure) : _bar(bar), _measure(std::move(measure)) {}

    int barHeight(int windowWidth) const { return place({}, windowWidth, 0).barHeight; }
    // The bar, and the open popups of a path (MenuNavigation::State::path), in a window of that size.
    PlacedMenu place(const std::vector<int>& path, int windowWidth, int windowHeight) const;

private:
    void placeTitles(PlacedMenu& placed) const;
    PlacedPopup shapeOf(const std::vector<MenuNode>& entries, int windowWidth) const;
    PlacedEntry shapeOf(const MenuNode& node, int top, int popupWidth, int arrowColumn) const;
    std::vector<std::pair<std::size_t, std::size_t>> wrap(const std::string& text, int width) const;
    // The row under a label's access key when it lies in text[begin, end), drawn at (left, top).
    MenuBox underlineOf(const MenuLabel& label, std::size_t begin, std::size_t end, int left, int top) const;

    const std::vector<MenuNode>& _bar;
    Measure _measure;
};

}  // namespace kit::desktop
