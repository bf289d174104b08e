/*
 * Checks menus built from nested templates: item states start at zero and are set and read by id
 * at any depth, bad ids and null or destroyed handles are refused without touching the output,
 * each menu made from one registered resource keeps its own states, and a window shows its menu
 * only while both live.
 */
#include "platform/Menu.h"

#include <gtest/gtest.h>

namespace {

using platform::MenuEntry;
using Kind = platform::MenuEntry::Kind;

// Every item shares the text "item", so only the id tells them apart.
MenuEntry item(unsigned id) {
    return MenuEntry{Kind::Item, L"item", id, {}};
}
MenuEntry separator() {
    return MenuEntry{Kind::Separator, L"", 0, {}};
}
MenuEntry popup(std::vector<MenuEntry> children) {
    return MenuEntry{Kind::Popup, L"popup", 0, std::move(children)};
}

// Two top-level popups, the first with popups nested two deep, the way the game's menu nests.
platform::MenuTemplate nestedTemplate() {
    return platform::MenuTemplate{
        1041, {popup({item(1), separator(), item(2), popup({item(3), popup({item(4)})})}), popup({item(5)})}};
}

// The ids of all items in nestedTemplate; the separator and the popups carry id 0.
constexpr unsigned IDS[] = {1, 2, 3, 4, 5};

TEST(MenuTest, EveryItemStartsUntickedAndATickIsReadBackByIdAtAnyDepth) {
    platform::MenuHandle menu = platform::createMenu(nestedTemplate());
    for (unsigned id : IDS) {
        EXPECT_EQ(platform::getMenuState(menu, id), 0u) << "id " << id;
    }

    for (unsigned ticked : IDS) {
        // A successful read overwrites 0xFF; flipping MFS_CHECKED on the read state of 0 ticks the
        // item.
        unsigned state = 0xFFu;
        ASSERT_TRUE(platform::getMenuItemState(menu, ticked, &state)) << "id " << ticked;
        ASSERT_TRUE(platform::setMenuItemState(menu, ticked, state ^ platform::MFS_CHECKED));
        for (unsigned id : IDS) {
            const unsigned expected = id == ticked ? platform::MFS_CHECKED : 0u;
            EXPECT_EQ(platform::getMenuState(menu, id), expected) << "ticked " << ticked << ", read " << id;
        }
        // Unticks again so each pass starts with no item ticked.
        ASSERT_TRUE(platform::setMenuItemState(menu, ticked, 0));
    }
    platform::destroyMenu(menu);
}

TEST(MenuTest, UnknownIdsNullAndDestroyedMenusAreRefused) {
    platform::MenuHandle menu = platform::createMenu(nestedTemplate());
    platform::MenuHandle destroyed = platform::createMenu(nestedTemplate());
    platform::destroyMenu(destroyed);

    struct Case {
        const char* name;
        platform::MenuHandle menu;
        unsigned id;
    };
    const Case cases[] = {
        {"unknown id", menu, 6},
        {"id 0 of the separator", menu, 0},
        {"null menu", nullptr, 1},
        {"destroyed menu", destroyed, 1},
    };
    for (const Case& c : cases) {
        // A refused read must leave the output untouched, which the 0x55 sentinel shows.
        unsigned state = 0x55u;
        EXPECT_FALSE(platform::getMenuItemState(c.menu, c.id, &state)) << c.name;
        EXPECT_EQ(state, 0x55u) << c.name;
        EXPECT_FALSE(platform::setMenuItemState(c.menu, c.id, platform::MFS_CHECKED)) << c.name;
        EXPECT_EQ(platform::getMenuState(c.menu, c.id), platform::MENU_STATE_NOT_FOUND) << c.name;
    }
    EXPECT_EQ(platform::menuLayout(destroyed), nullptr);
    platform::destroyMenu(menu);
}

TEST(MenuTest, MenusOfOneResourceKeepTheirOwnStates) {
    EXPECT_EQ(platform::findMenuResource(101), nullptr);
    platform::registerMenuResource(101, nestedTemplate());
    const platform::MenuTemplate* resource = platform::findMenuResource(101);
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->language, 1041u);

    platform::MenuHandle first = platform::createMenu(*resource);
    platform::MenuHandle second = platform::createMenu(*resource);
    platform::setMenuItemState(first, 4, platform::MFS_CHECKED);
    EXPECT_EQ(platform::getMenuState(first, 4), platform::MFS_CHECKED);
    EXPECT_EQ(platform::getMenuState(second, 4), 0u);

    const platform::MenuTemplate* layout = platform::menuLayout(first);
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->popups.size(), 2u);
    // children[3] of the first popup is the nested popup after item 1, the separator and item 2;
    // its children[1] is the popup holding only item 4.
    EXPECT_EQ(layout->popups[0].children[3].children[1].children[0].id, 4u);
}

TEST(MenuTest, AWindowShowsItsMenuOnlyWhileBothLive) {
    platform::WindowHandle window = platform::createWindow(nullptr);
    platform::MenuHandle menu = platform::createMenu(nestedTemplate());
    EXPECT_EQ(platform::getMenu(window), nullptr);

    platform::setMenu(window, menu);
    EXPECT_EQ(platform::getMenu(window), menu);
    platform::destroyMenu(menu);
    EXPECT_EQ(platform::getMenu(window), nullptr) << "a destroyed menu is no longer attached";

    platform::MenuHandle other = platform::createMenu(nestedTemplate());
    platform::setMenu(window, other);
    platform::destroyWindow(window);
    EXPECT_EQ(platform::getMenu(window), nullptr);
    // Reading a state of other after destroyWindow still works, so destroying the window left the
    // menu alive.
    EXPECT_EQ(platform::getMenuState(other, 5), 0u) << "the window does not own its menu";
    platform::setMenu(window, other);
    EXPECT_EQ(platform::getMenu(window), nullptr) << "a dead window takes no menu";
}

}  // namespace
