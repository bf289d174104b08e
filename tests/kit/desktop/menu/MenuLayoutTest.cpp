/*
 * Checks how MenuLayout places the menu. A layout is built from the menu's nodes and a width
 * function, and place(path, width, height) then lays out the bar's titles in wrapping rows and one
 * popup for each level of the open path, where the path lists the child index opened at each
 * level. Each popup must lie inside the window, with long labels wrapped, shortcuts kept clear of
 * their labels and access keys underlined. The result also answers hit tests. The tests measure
 * text with fixed pixel widths, so every expected box can be traced by hand.
 */
#include "kit/desktop/menu/MenuLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "kit/desktop/DesktopSessionFixture.h"

namespace kit::desktop {
namespace {

// As the menu's Japanese font sets them: 7 pixels for a character of ASCII, 14 for any other.
int halfAndFullWidths(std::string_view text) {
    // Widths are summed byte by byte: an ASCII byte adds 7, a lead byte of 0xC0 or more adds 14
    // for its whole character, and continuation bytes add nothing. So 起動 (S) measures 2*14 + 4*7 =
    // 56.
    int width = 0;
    for (const char byte : text) {
        const auto b = static_cast<unsigned char>(byte);
        width += b < 0x80 ? 7 : (b >= 0xC0 ? 14 : 0);
    }
    return width;
}

// Every path of open popups the menu has.
void collectPaths(const std::vector<MenuNode>& entries, std::vector<int> path,
                  std::vector<std::vector<int>>& paths) {
    // path is passed by value and is pushed and popped around each recursion. Every prefix is
    // recorded before its children, so {2}, {2,0} and {2,0,0} each become a path to test.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isPopup()) {
            path.push_back(static_cast<int>(i));
            paths.push_back(path);
            collectPaths(entries[i].children, path, paths);
            path.pop_back();
        }
    }
}

// Edges may coincide; inner only has to stay within outer on all four sides.
bool liesWithin(const MenuBox& inner, const MenuBox& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

// With three titles of 100 and a margin of 4, one row holds all three from 4+300 = 304 pixels, and
// two titles share a row from 4+200 = 204. Narrower windows give each title a row of its own, even
// when it then overflows, as at 60.
TEST(MenuLayoutTest, TheTitlesWrapOntoAsManyRowsAsTheWindowsWidthNeeds) {
    // Each title is 100 pixels wide (84 of text), after a margin of 4.
    const struct {
        int width;
        int rows;
    } cases[] = {{1024, 1}, {512, 1}, {304, 1}, {303, 2}, {256, 2}, {204, 2}, {203, 3}, {60, 3}};
    const std::vector<MenuNode> bar = menuNodesOf(fixture::testMenu().popups);
    for (const auto& c : cases) {
        const MenuLayout layout(bar, halfAndFullWidths);
        EXPECT_EQ(c.rows * MenuLayout::ROW_HEIGHT, layout.barHeight(c.width)) << c.width;
        const std::vector<PlacedTitle> titles = layout.place({}, c.width, 600).titles;
        ASSERT_EQ(3u, titles.size());
        int row = 0;
        for (std::size_t i = 0; i < titles.size(); ++i) {
            const MenuBox& title = titles[i].box;
            EXPECT_EQ(100, title.width()) << c.width;
            // A title may reach past the right edge only when it starts its row at the margin,
            // that is, when it is alone there.
            EXPECT_TRUE(title.right <= c.width || title.left == MenuLayout::BAR_MARGIN)
                << "title " << i << " at " << c.width << " reaches past the window's edge on a shared row";
            EXPECT_GE(title.top, row) << "titles keep their order";
            row = title.top;
            EXPECT_TRUE(i == 0 || title.top > titles[i - 1].box.top || title.left == titles[i - 1].box.right)
                << "on one row, titles follow each other";
        }
    }
}

// However narrow the window, each popup lies inside it and each text inside its popup, lines and
// shortcuts apart from each other; the lines of a label say all of it, blanks at line ends aside.
TEST(MenuLayoutTest, EveryPopupLiesInsideTheWindowWithNoTextCut) {
    const std::vector<MenuNode> bar = menuNodesOf(fixture::testMenu().popups);
    std::vector<std::vector<int>> paths;
    collectPaths(bar, {}, paths);
    for (const auto& [width, height] : {std::pair{1024, 980}, {512, 500}, {256, 280}, {200, 280}}) {
        const MenuLayout layout(bar, halfAndFullWidths);
        const MenuBox window{0, 0, width, height};
        for (const std::vector<int>& path : paths) {
            // Placing a path yields one popup for each of its levels.
            const std::vector<PlacedPopup> popups = layout.place(path, width, height).popups;
            ASSERT_EQ(path.size(), popups.size());
            for (std::size_t level = 0; level < popups.size(); ++level) {
                const PlacedPopup& placed = popups[level];
                const std::string where = std::to_string(width) + " wide, popup " + std::to_string(level) +
                                          " of a path of " + std::to_string(path.size());
                EXPECT_TRUE(liesWithin(placed.box, window)) << where;
                const std::vector<MenuNode>& entries = popupEntries(bar, path, level);
                ASSERT_EQ(entries.size(), placed.entries.size());
                // Entries must stack downward: each starts at or below the bottom of the one
                // before, beginning at the popup's top.
                int below = placed.box.top;
                for (std::size_t e = 0; e < entries.size(); ++e) {
                    const PlacedEntry& entry = placed.entries[e];
                    EXPECT_TRUE(liesWithin(entry.box, placed.box)) << where << ", entry " << e;
                    EXPECT_GE(entry.box.top, below) << where << ", entry " << e << " overlaps the one above";
                    below = entry.box.bottom;
                    if (entries[e].isSeparator()) {
                        continue;
                    }
                    const MenuLabel& label = entries[e].label;
                    std::string shown;
                    int lastRight = entry.textLeft;
                    // Each line is a [begin, end) pair of byte offsets into the label's text.
                    // Measured from textLeft, its width must not pass shortcutRight.
                    for (const auto& [begin, end] : entry.lines) {
                        const std::string line = label.text.substr(begin, end - begin);
                        lastRight = entry.textLeft + halfAndFullWidths(line);
                        EXPECT_LE(lastRight, entry.shortcutRight) << where << ": \"" << line << "\" is cut";
                        shown += line;
                    }
                    std::string whole = label.text;
                    // Blanks are removed on both sides before comparing, since a break at a blank
                    // may drop it, as with アプリケーションを終了 and (Q).
                    whole.erase(std::remove(whole.begin(), whole.end(), ' '), whole.end());
                    shown.erase(std::remove(shown.begin(), shown.end(), ' '), shown.end());
                    EXPECT_EQ(whole, shown) << where;
                    EXPECT_GE(entry.textLeft, placed.box.left + MenuLayout::TICK_COLUMN) << where;
                    EXPECT_LE(entry.shortcutRight, placed.box.right - MenuLayout::BORDER) << where;
                    // The top of the label's last line, one LINE_HEIGHT below textTop for each
                    // line before it.
                    const int lastTop =
                        entry.textTop + static_cast<int>(entry.lines.size() - 1) * MenuLayout::LINE_HEIGHT;
                    const int shortcutLeft = entry.shortcutRight - halfAndFullWidths(label.shortcut);
                    // The shortcut either takes a lower line, or shares the last line at least
                    // SHORTCUT_GAP to the right of where that line's text ends.
                    EXPECT_TRUE(label.shortcut.empty() || entry.shortcutTop > lastTop ||
                                (entry.shortcutTop == lastTop &&
                                 shortcutLeft >= lastRight + MenuLayout::SHORTCUT_GAP))
                        << where << ": the shortcut " << label.shortcut << " runs into its label";
                    EXPECT_LE(entry.shortcutTop + MenuLayout::FONT_PIXELS, entry.box.bottom) << where;
                }
            }
        }
    }
}

TEST(MenuLayoutTest, ALabelWiderThanTheWindowWrapsAtABlankElseBetweenCharacters) {
    const std::vector<MenuNode> bar = menuNodesOf(fixture::testMenu().popups);
    const MenuLayout layout(bar, halfAndFullWidths);
    const auto linesOf = [&](const std::vector<int>& path, std::size_t level, std::size_t entry, int width) {
        const PlacedEntry placed = layout.place(path, width, 600).popups[level].entries[entry];
        const std::string& text = popupEntries(bar, path, level)[entry].label.text;
        std::vector<std::string> lines;
        for (const auto& [begin, end] : placed.lines) {
            lines.push_back(text.substr(begin, end - begin));
        }
        return lines;
    };
    // At 512 the quit item and its shortcut share a line; at 256 the shortcut takes a line of its own.
    EXPECT_EQ(std::vector<std::string>{"アプリケーションを終了 (Q)"}, linesOf({0}, 0, 5, 512));
    // At 256 the shortcut no longer fits beside the label and drops to the next line, so the
    // entry's box grows by one LINE_HEIGHT.
    const PlacedEntry quit = layout.place({0}, 256, 600).popups[0].entries[5];
    EXPECT_EQ(quit.textTop + MenuLayout::LINE_HEIGHT, quit.shortcutTop);
    EXPECT_EQ(MenuLayout::ROW_HEIGHT + MenuLayout::LINE_HEIGHT, quit.box.height());
    // At 190 the label itself breaks at its blank and drops it. At 200 the text before the first
    // blank is already too wide, so the break falls between 的 and 座.
    EXPECT_EQ((std::vector<std::string>{"アプリケーションを終了", "(Q)"}), linesOf({0}, 0, 5, 190));
    EXPECT_EQ((std::vector<std::string>{"プレイヤーの中心点(静的", "座標) (E)"}),
              linesOf({2, 0, 0}, 2, 1, 200));
}

// The row under an access key, where it is drawn: in a title, and on the second line of a wrapped label.
TEST(MenuLayoutTest, TheAccessKeyIsUnderlinedWhereItIsDrawnAndTheShortcutEndsAtTheRight) {
    const std::vector<MenuNode> bar = menuNodesOf(fixture::testMenu().popups);
    const MenuLayout layout(bar, halfAndFullWidths);
    // An underline spans one ASCII character, 7 pixels, and is one pixel high, just below the
    // glyphs at textTop + FONT_PIXELS.
    const auto expectUnderline = [](const MenuBox& underline, int left, int textTop, const char* what) {
        EXPECT_EQ(left, underline.left) << what;
        EXPECT_EQ(left + 7, underline.right) << what;
        EXPECT_EQ(textTop + MenuLayout::FONT_PIXELS, underline.top) << what;
        EXPECT_EQ(1, underline.height()) << what;
    };
    const PlacedMenu placed = layout.place({2, 0, 0}, 200, 600);
    const MenuBox& debugger = placed.titles[2].box;  // "デバッガ (D)": the D after four characters and " ("
    // デバッガ is four full-width characters (56 pixels) and " (" two ASCII ones (14), so D starts 70
    // pixels after the title's padding.
    expectUnderline(placed.titles[2].underline, debugger.left + MenuLayout::TITLE_PADDING + 4 * 14 + 2 * 7,
                    debugger.top + MenuLayout::TEXT_INSET, "the title デバッガ");
    const PlacedEntry& centre = placed.popups[2].entries[1];  // "プレイヤーの中心点(静的", "座標) (E)"
    // On the wrapped line 座標) (E), E follows two full-width and three ASCII characters: 28 + 21 =
    // 49 pixels from textLeft.
    expectUnderline(centre.underline, centre.textLeft + 2 * 14 + 3 * 7,
                    centre.textTop + MenuLayout::LINE_HEIGHT, "the E on the second line");

    const PlacedEntry start = layout.place({0}, 512, 600).popups[0].entries[0];  // "起動 (S)", "F1"
    // The shortcut F1 is right-aligned: its left edge lies 2*7 = 14 pixels before shortcutRight,
    // on the label's row.
    EXPECT_EQ(start.shortcutRight - 2 * 7, start.shortcutLeft);
    EXPECT_EQ(start.textTop, start.shortcutTop);
}

// Submenus open to the right where there is room, else to the left of their parent, else against the
// window's right edge clear of the entry that opened them.
TEST(MenuLayoutTest, SubmenusOpenToTheRightWhereThereIsRoom) {
    const std::vector<MenuNode> bar = menuNodesOf(fixture::testMenu().popups);
    const std::vector<int> coordinates{2, 0, 0};  // デバッガ > スクリプト > 座標値
    const MenuLayout layout(bar, halfAndFullWidths);
    {
        const PlacedMenu placed = layout.place(coordinates, 1024, 980);
        const std::vector<PlacedPopup>& popups = placed.popups;
        // At 1024 the first popup hangs below its title with left edges aligned, and each submenu
        // abuts its parent's right edge.
        EXPECT_EQ(placed.titles[2].box.left, popups[0].box.left) << "below its title";
        EXPECT_EQ(popups[0].box.right, popups[1].box.left);
        EXPECT_EQ(popups[1].box.right, popups[2].box.left);
        // The submenu's first entry lines up with the entry that opened it, entry 0 of popup 1.
        EXPECT_EQ(popups[1].entries[0].textTop, popups[2].entries[0].textTop) << "beside its entry";
    }
    {
        const std::vector<PlacedPopup> popups = layout.place(coordinates, 512, 500).popups;
        // At 512 popup 1 finds no room on the right and opens to the left of popup 0; popup 2 then
        // fits to the right of popup 1.
        EXPECT_EQ(popups[0].box.left, popups[1].box.right) << "no room right of スクリプト: to its left";
        EXPECT_EQ(popups[1].box.right, popups[2].box.left) << "no room left: right again";
    }
    {
        const std::vector<PlacedPopup> popups = layout.place(coordinates, 256, 280).popups;
        for (std::size_t level = 1; level < popups.size(); ++level) {
            // The row that opened a level is the entry at coordinates[level] in the popup above. A
            // submenu pinned to the right edge must lie wholly above or below that row.
            const MenuBox& row = popups[level - 1].entries[static_cast<std::size_t>(coordinates[level])].box;
            EXPECT_EQ(256, popups[level].box.right) << level;
            EXPECT_TRUE(popups[level].box.top >= row.bottom || popups[level].box.bottom <= row.top)
                << "popup " << level << " hides the entry that opened it";
        }
    }
}

TEST(MenuLayoutTest, ThePointerFindsTheTopmostPopupsEntryTheTitleOrNothing) {
    const std::vector<MenuNode> bar = menuNodesOf(fixture::testMenu().popups);
    const MenuLayout layout(bar, halfAndFullWidths);
    const PlacedMenu placed = layout.place({2, 0, 0}, 256, 280);
    const MenuBox top = placed.popups[2].entries[1].box;
    // A point inside an entry of the innermost popup reports that popup's level and the entry's
    // index.
    const MenuHit onTop = placed.hit(top.left + 1, top.top + 1);
    EXPECT_EQ(MenuHit::Kind::ENTRY, onTop.kind);
    EXPECT_EQ(2u, onTop.level);
    EXPECT_EQ(1, onTop.index);
    const MenuBox title = placed.titles[2].box;
    const MenuHit onTitle = placed.hit(title.left + 1, title.top + 1);
    EXPECT_EQ(MenuHit::Kind::TITLE, onTitle.kind);
    EXPECT_EQ(2, onTitle.index);
    // Empty bar space gives BAR. A point below the bar outside the popups gives PICTURE, and so
    // does a point left of the window at x = -5 with no popup open.
    EXPECT_EQ(MenuHit::Kind::BAR, placed.hit(250, 2).kind);
    EXPECT_EQ(MenuHit::Kind::PICTURE, placed.hit(2, 270).kind);
    EXPECT_EQ(MenuHit::Kind::PICTURE, layout.place({}, 256, 280).hit(-5, 2).kind);
}

}  // namespace
}  // namespace kit::desktop
