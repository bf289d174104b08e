/*
 * Computes the pixel geometry of the bar and its open popups. place lays the titles out in
 * wrapping rows. Then, for each level of the open path, it shapes a popup at the origin with
 * shapeOf: the width comes from the widest label plus shortcut, capped at the window's width, and
 * each entry is wrapped by wrap with its underline from underlineOf. The popup is then moved below
 * its title, or beside its parent's entry by placeBeside. PlacedMenu::hit answers what lies under
 * a point using these same boxes. All widths come from the measure function given to the layout,
 * and each call lays everything out afresh.
 */
#include "kit/desktop/menu/MenuLayout.h"

#include <algorithm>
#include <string>

#include "platform/Text.h"

namespace kit::desktop {

namespace {

void moveBox(MenuBox& box, int x, int y) {
    box.left += x;
    box.right += x;
    box.top += y;
    box.bottom += y;
}

// A popup laid out at (0, 0) moved to (left, top).
void moveTo(PlacedPopup& popup, int left, int top) {
    moveBox(popup.box, left, top);
    for (PlacedEntry& entry : popup.entries) {
        moveBox(entry.box, left, top);
        moveBox(entry.underline, left, top);
        entry.textLeft += left;
        entry.textTop += top;
        entry.shortcutLeft += left;
        entry.shortcutRight += left;
        entry.shortcutTop += top;
    }
}

// As near the wanted top as the window lets it: moved up where it would reach past the bottom.
int fittedTop(int wanted, int height, int windowHeight) {
    // Example: wanted 300, height 200 and window height 400 give 200. A popup taller than the
    // window gives 0, so its top stays visible.
    return std::max(0, std::min(wanted, windowHeight - height));
}

void placeBeside(PlacedPopup& popup, const PlacedPopup& parent, const MenuBox& row, int windowWidth,
                 int windowHeight) {
    const int width = popup.box.width();
    const int height = popup.box.height();
    const int rightward = parent.box.right;
    const int leftward = parent.box.left - width;
    const bool roomRight = rightward + width <= windowWidth;
    const bool roomLeft = leftward >= 0;
    // Its first entry beside the entry that opened it.
    const int besideRow =
        fittedTop(row.top - MenuLayout::BORDER - MenuLayout::POPUP_PADDING, height, windowHeight);
    // Right is chosen when it fits, unless the parent opened leftward and left also fits; this way
    // a chain of submenus keeps its direction.
    if (roomRight && (!parent.leftward || !roomLeft)) {
        moveTo(popup, rightward, besideRow);
    } else if (roomLeft) {
        popup.leftward = true;
        moveTo(popup, leftward, besideRow);
    } else {
        // Neither side fits: the popup goes below the row, else above the row when that fits, else
        // as low as the window allows, and flush with the window's right edge.
        int top = row.bottom;
        if (top + height > windowHeight) {
            top = row.top - height >= 0 ? row.top - height : fittedTop(row.bottom, height, windowHeight);
        }
        moveTo(popup, std::max(0, windowWidth - width), top);
    }
}

}  // namespace

MenuHit PlacedMenu::hit(int x, int y) const {
    // The search runs from the innermost open popup outward, so where popups overlap the deeper
    // one wins.
    for (std::size_t level = popups.size(); level-- > 0;) {
        const PlacedPopup& popup = popups[level];
        if (!popup.box.contains(x, y)) {
            continue;
        }
        for (std::size_t entry = 0; entry < popup.entries.size(); ++entry) {
            if (popup.entries[entry].box.contains(x, y)) {
                return MenuHit{MenuHit::Kind::ENTRY, level, static_cast<int>(entry)};
            }
        }
        // The point is inside the popup but on no entry, that is, on its border or padding.
        return MenuHit{MenuHit::Kind::POPUP, level, -1};
    }
    // A separator title's box is empty, and an empty box contains no point.
    for (std::size_t title = 0; title < titles.size(); ++title) {
        if (titles[title].box.contains(x, y)) {
            return MenuHit{MenuHit::Kind::TITLE, 0, static_cast<int>(title)};
        }
    }
    const bool onBar = y >= 0 && y < barHeight && x >= 0 && x < width;
    return MenuHit{onBar ? MenuHit::Kind::BAR : MenuHit::Kind::PICTURE, 0, -1};
}

PlacedMenu MenuLayout::place(const std::vector<int>& path, int windowWidth, int windowHeight) const {
    PlacedMenu placed;
    placed.width = windowWidth;
    placeTitles(placed);
    for (std::size_t level = 0; level < path.size(); ++level) {
        PlacedPopup popup = shapeOf(popupEntries(_bar, path, level), windowWidth);
        if (level == 0) {
            // path[0] indexes a title. The popup starts at the title's left edge, moved left until
            // it ends inside the window, and lies below the row that holds the title.
            const MenuBox& title = placed.titles[static_cast<std::size_t>(path[0])].box;
            moveTo(popup, std::max(0, std::min(title.left, windowWidth - popup.box.width())),
                   fittedTop(title.bottom, popup.box.height(), windowHeight));
        } else {
            const PlacedPopup& parent = placed.popups.back();
            // For deeper levels, path[level] is the parent's entry that opened this popup.
            const MenuBox& row = parent.entries[static_cast<std::size_t>(path[level])].box;
            placeBeside(popup, parent, row, windowWidth, windowHeight);
        }
        placed.popups.push_back(std::move(popup));
    }
    return placed;
}

void MenuLayout::placeTitles(PlacedMenu& placed) const {
    int left = BAR_MARGIN;
    int top = 0;
    for (const MenuNode& node : _bar) {
        if (node.isSeparator()) {
            placed.titles.push_back(PlacedTitle{MenuBox{left, top, left, top}, MenuBox{}});
            continue;
        }
        const int width = _measure(node.label.text) + 2 * TITLE_PADDING;
        // A title moves to a new row only when it is not already first on its row, so a title
        // wider than the window still takes a row of its own. Example: in a window 100 wide, a
        // second title 60 wide starting at 64 would end at 124, so it wraps.
        if (left > BAR_MARGIN && left + width > placed.width) {
            left = BAR_MARGIN;
            top += ROW_HEIGHT;
        }
        const MenuBox underline =
            underlineOf(node.label, 0, node.label.text.size(), left + TITLE_PADDING, top + TEXT_INSET);
        placed.titles.push_back(PlacedTitle{MenuBox{left, top, left + width, top + ROW_HEIGHT}, underline});
        left += width;
    }
    // Example: two rows of titles make the bar 2 × 20 = 40 pixels high.
    placed.barHeight = top + ROW_HEIGHT;
}

PlacedPopup MenuLayout::shapeOf(const std::vector<MenuNode>& entries, int windowWidth) const {
    const bool submenus =
        std::any_of(entries.begin(), entries.end(), [](const MenuNode& n) { return n.isPopup(); });
    // The arrow column is reserved in every entry as soon as any entry opens a submenu.
    const int arrowColumn = submenus ? ARROW_COLUMN : 0;
    // The frame is 2 × (1 + 4) + 18 = 28 pixels, or 48 with the arrow column.
    const int frame = 2 * (BORDER + POPUP_PADDING) + TICK_COLUMN + arrowColumn;
    int widest = 0;
    for (const MenuNode& node : entries) {
        if (!node.isSeparator()) {
            const std::string& shortcut = node.label.shortcut;
            const int shortcutWidth = shortcut.empty() ? 0 : SHORTCUT_GAP + _measure(shortcut);
            widest = std::max(widest, _measure(node.label.text) + shortcutWidth);
        }
    }
    PlacedPopup popup;
    // Example: widest 100 without arrows gives 128. When this is capped at the window's width, the
    // entries wrap instead.
    const int width = std::min(frame + widest, windowWidth);
    int top = BORDER + POPUP_PADDING;
    for (const MenuNode& node : entries) {
        popup.entries.push_back(shapeOf(node, top, width, arrowColumn));
        top = popup.entries.back().box.bottom;
    }
    popup.box = MenuBox{0, 0, width, top + POPUP_PADDING + BORDER};
    return popup;
}

PlacedEntry MenuLayout::shapeOf(const MenuNode& node, int top, int popupWidth, int arrowColumn) const {
    PlacedEntry entry;
    // A separator keeps this 7-pixel box; other entries get their height set below.
    entry.box = MenuBox{BORDER + ENTRY_INSET, top, popupWidth - BORDER - ENTRY_INSET, top + SEPARATOR_HEIGHT};
    if (node.isSeparator()) {
        return entry;
    }
    entry.textLeft = BORDER + POPUP_PADDING + TICK_COLUMN;
    entry.textTop = top + TEXT_INSET;
    entry.shortcutRight = popupWidth - BORDER - POPUP_PADDING - arrowColumn;
    // The column is at least 1 pixel, even in a window narrower than the popup's frame.
    const int column = std::max(1, entry.shortcutRight - entry.textLeft);
    const std::string& text = node.label.text;
    entry.lines = wrap(text, column);
    int lineCount = static_cast<int>(entry.lines.size());
    for (std::size_t line = 0; line < entry.lines.size(); ++line) {
        const auto [begin, end] = entry.lines[line];
        const int lineTop = entry.textTop + static_cast<int>(line) * LINE_HEIGHT;
        const MenuBox underline = underlineOf(node.label, begin, end, entry.textLeft, lineTop);
        // Only the line whose range holds the access key gives a non-empty box.
        if (underline.width() > 0) {
            entry.underline = underline;
        }
    }
    const std::string& shortcut = node.label.shortcut;
    const int shortcutWidth = shortcut.empty() ? 0 : _measure(shortcut);
    if (!shortcut.empty()) {
        // wrap always returns at least one line, so back() is valid even for an empty label.
        const auto [begin, end] = entry.lines.back();
        const int lastLine = _measure(std::string_view(text).substr(begin, end - begin));
        lineCount += lastLine + SHORTCUT_GAP + shortcutWidth > column ? 1 : 0;  // on a line of its own
    }
    entry.shortcutLeft = entry.shortcutRight - shortcutWidth;
    entry.shortcutTop = entry.textTop + (lineCount - 1) * LINE_HEIGHT;
    entry.box.bottom = top + ROW_HEIGHT + (lineCount - 1) * LINE_HEIGHT;
    return entry;
}

MenuBox MenuLayout::underlineOf(const MenuLabel& label, std::size_t begin, std::size_t end, int left,
                                int top) const {
    const std::size_t key = label.accessKeyOffset;
    // The key is underlined only on the line whose byte range holds it.
    if (key == MenuLabel::NO_ACCESS_KEY || key < begin || key >= end) {
        return MenuBox{};
    }
    const std::string_view text(label.text);
    const int keyLeft = left + _measure(text.substr(begin, key - begin));
    const int keyRight = keyLeft + _measure(text.substr(key, label.accessKeyLength));
    // The underline is one pixel row, just below the font's height.
    return MenuBox{keyLeft, top + FONT_PIXELS, keyRight, top + FONT_PIXELS + 1};
}

std::vector<std::pair<std::size_t, std::size_t>> MenuLayout::wrap(const std::string& text, int width) const {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    const std::string_view view(text);
    std::size_t start = 0;
    std::size_t blank = std::string::npos;  // the last blank of the line being filled
    int filled = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // The text comes from wide text, so every sequence is whole; a stray byte counts as one.
        const auto sequence = static_cast<std::size_t>(std::max(1, platform::utf8SequenceLength(text[at])));
        const std::size_t length = std::min(sequence, text.size() - at);
        const int advance = _measure(view.substr(at, length));
        // A line never breaks before its first character, so a character wider than the line still
        // gets a line to itself.
        if (at > start && filled + advance > width) {
            if (text[at] == ' ') {  // the line ends at this blank, which no line shows
                lines.emplace_back(start, at);
                start = at + 1;
                at = start;
                blank = std::string::npos;
                filled = 0;
                continue;
            }
            // Break at the line's last blank: the new line starts after it, and the carried-over
            // text is measured again before the current character is tried once more.
            if (blank != std::string::npos) {
                lines.emplace_back(start, blank);
                start = blank + 1;
                blank = std::string::npos;
                filled = _measure(view.substr(start, at - start));
                continue;  // the same character again, on the new line
            }
            // With no blank on the line, the break falls between two characters.
            lines.emplace_back(start, at);
            start = at;
            filled = 0;
        }
        // A blank at the start of a line is never a break point.
        if (text[at] == ' ' && at > start) {
            blank = at;
        }
        filled += advance;
        at += length;
    }
    // The last line is always added, empty when the text is empty or ends at a blank that broke
    // the line.
    lines.emplace_back(start, text.size());
    return lines;
}

}  // namespace kit::desktop
