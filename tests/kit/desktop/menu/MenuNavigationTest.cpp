#include "kit/desktop/menu/MenuNavigation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "kit/desktop/DesktopSessionFixture.h"

namespace kit::desktop {
namespace {

using Key = MenuNavigation::Key;
constexpr int NONE = MenuNavigation::NONE;

// Keys as a user types them: "Alt+F" opens by an access key, a name presses that key, a letter picks.
void typeKeys(MenuNavigation& navigation, const std::string& keys) {
    std::istringstream words(keys);
    std::string word;
    while (words >> word) {
        if (word.rfind("Alt+", 0) == 0) {
            navigation.openByAccessKey(word.back());
        } else if (word.size() == 1) {
            navigation.pickByAccessKey(word[0]);
        } else {
            const Key key = word == "Up"       ? Key::UP
                            : word == "Down"   ? Key::DOWN
                            : word == "Left"   ? Key::LEFT
                            : word == "Right"  ? Key::RIGHT
                            : word == "Return" ? Key::ENTER
                                               : Key::ESCAPE;
            navigation.press(key);
        }
    }
}

TEST(MenuNavigationTest, KeysStepThroughTheMenuAsOnADesktopMenuBar) {
    const struct {
        const char* keys;
        std::vector<int> path;
        int highlight;
        std::vector<unsigned> chosen;
    } cases[] = {
        {"Alt+F", {0}, 0, {}},  // the first item highlighted
        {"Alt+F Down Down Down", {0}, 3, {}},
        {"Alt+F Down Down Down Return", {}, NONE, {40002}},
        {"Alt+F Down Down Down Down", {0}, 5, {}},       // over the separator
        {"Alt+F Down Down Down Down Down", {0}, 0, {}},  // wraps to the first
        {"Alt+F Up", {0}, 5, {}},                        // wraps to the last
        {"Alt+F Up Up", {0}, 3, {}},
        {"Alt+D Right", {2, 0}, 0, {}},  // opens the submenu, its first entry highlighted
        {"Alt+D Right Right Down Return", {}, NONE, {40021}},
        {"Alt+D Right Down", {2, 0}, 1, {}},
        {"Alt+D Right Down Left", {2}, 0, {}},  // closes it, its entry stays highlighted
        {"Alt+E Return", {1, 0}, 0, {}},        // Return opens a submenu too
        {"Alt+E Return Return", {}, NONE, {40010}},
        {"Alt+E Return Escape", {1}, 0, {}},  // Escape closes one level
        {"Alt+E Return Escape Escape", {}, NONE, {}},
        {"Alt+F Right", {1}, 0, {}},              // on an item Right moves to the next popup of the bar
        {"Alt+D Right Right Right", {0}, 0, {}},  // from a submenu's item too, wrapping around the bar
        {"Alt+F Left", {2}, 0, {}},               // and Left in the bar's popup to the previous one
        {"Alt+F Alt+E", {1}, 0, {}},
        {"Alt+E R 4", {}, NONE, {40014}},  // letters pick by access key, submenus open
        {"Alt+F Q", {}, NONE, {40007}},
        {"Alt+F X", {0}, 0, {}},                       // no entry has X
        {"Alt+X", {}, NONE, {}},                       // no popup has X
        {"Down Right Return Escape S", {}, NONE, {}},  // a closed menu takes no keys
    };
    const std::vector<MenuNode> bar = menuNodesOf(fixture::testMenu().popups);
    for (const auto& c : cases) {
        MenuNavigation navigation(bar);
        typeKeys(navigation, c.keys);
        EXPECT_EQ(c.path, navigation.state().path) << c.keys;
        EXPECT_EQ(c.highlight, navigation.state().highlight) << c.keys;
        EXPECT_EQ(c.chosen, navigation.takeChosen()) << c.keys;
    }
}

TEST(MenuNavigationTest, ThePointerOpensHighlightsAndChooses) {
    const std::vector<MenuNode> bar = menuNodesOf(fixture::testMenu().popups);
    MenuNavigation navigation(bar);
    navigation.pointAtTitle(1);
    EXPECT_EQ(1, navigation.state().hotTitle) << "over a title of the closed menu";
    EXPECT_FALSE(navigation.isOpen());

    navigation.pressTitle(0);
    EXPECT_EQ(std::vector<int>{0}, navigation.state().path);
    EXPECT_EQ(NONE, navigation.state().highlight) << "a click highlights nothing yet";
    EXPECT_EQ(NONE, navigation.state().hotTitle);
    navigation.pointAtTitle(1);
    EXPECT_EQ(std::vector<int>{1}, navigation.state().path) << "another title's popup while one is open";

    navigation.pointAtEntry(0, 0);
    EXPECT_EQ((std::vector<int>{1, 0}), navigation.state().path) << "a submenu opens under the pointer";
    navigation.pointAtEntry(1, 2);
    navigation.pointAtEntry(0, 0);
    EXPECT_EQ((std::vector<int>{1, 0}), navigation.state().path) << "back on the submenu's entry";
    EXPECT_EQ(2, navigation.state().highlight) << "which keeps what its submenu highlights";
    navigation.releaseOnEntry(1, 2);
    EXPECT_EQ(std::vector<unsigned>{40014}, navigation.takeChosen());
    EXPECT_FALSE(navigation.isOpen());

    navigation.pressTitle(0);
    navigation.pointAtEntry(0, 4);
    navigation.releaseOnEntry(0, 4);
    EXPECT_EQ(NONE, navigation.state().highlight) << "a separator is never highlighted";
    EXPECT_TRUE(navigation.takeChosen().empty()) << "nor chosen";
    navigation.pointAtEntry(0, 99);
    navigation.pointAtEntry(7, 0);
    navigation.releaseOnEntry(0, -1);
    navigation.pressTitle(42);
    EXPECT_EQ(std::vector<int>{0}, navigation.state().path) << "places of no entry change nothing";
    navigation.pressTitle(0);
    EXPECT_FALSE(navigation.isOpen()) << "a click on the open popup's title closes it";
}

}  // namespace
}  // namespace kit::desktop
