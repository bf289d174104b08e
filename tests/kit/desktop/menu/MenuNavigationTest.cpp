#include "kit/desktop/menu/MenuNavigation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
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

// Where the pointer is: an entry of an open popup (its level and index), or outside the popups.
struct Spot {
    std::size_t level;
    int entry;
};
constexpr Spot OUTSIDE{0, NONE};
// デバッガ's popup, スクリプト's popup, and the submenu of コリジョンポイント in it.
constexpr Spot SCRIPT{0, 0};
constexpr Spot POINTS{1, 1};
constexpr Spot VALUES{1, 2};
constexpr Spot MINING{1, 3};
constexpr Spot POINTS_BOTTOM{2, 2};
constexpr Spot POINTS_TOP{2, 3};
constexpr Spot POINTS_CENTRE{2, 0};
constexpr Spot POINTS_FRONT{2, 1};

// The pointer's events as the bar hands them on: the time passes to each, then the pointer is where it is.
void movePointer(MenuNavigation& navigation,
                 const std::vector<std::pair<MenuNavigation::Millis, Spot>>& trace) {
    for (const auto& [at, spot] : trace) {
        navigation.passTime(at);
        if (spot.entry == NONE) {
            navigation.pointAtTitle(NONE);
        } else {
            navigation.pointAtEntry(spot.level, spot.entry, at);
        }
    }
}

// The highlighted entry of each open popup.
std::vector<int> highlights(const MenuNavigation::State& state) {
    std::vector<int> shown;
    for (std::size_t level = 0; level < state.path.size(); ++level) {
        shown.push_back(state.highlightAt(level));
    }
    return shown;
}

// With デバッガ > スクリプト open by clicks, the pointer rests on コリジョンポイント (its submenu opens 400
// ms later) and moves on: a submenu opens or switches only after a rest, and one that shows stays for the
// pointer on its way to it. Off the entries only the way to the open submenus stays highlighted, and there
// Right and Return go into the innermost one. Nothing is ever chosen.
TEST(MenuNavigationTest, SubmenusWaitForThePointerToRest) {
    const struct {
        const char* what;
        std::vector<std::pair<MenuNavigation::Millis, Spot>> trace;
        MenuNavigation::Millis now;
        std::vector<int> path;
        std::vector<int> highlights;
        const char* keys = "";  // typed once the time is now
    } cases[] = {
        {"a rest not yet long enough", {{0, POINTS}}, 399, {2, 0}, {0, 1}},
        {"a rest long enough", {{0, POINTS}}, 400, {2, 0, 1}, {0, 1, NONE}},
        // 12 steps in 130 ms, diagonally over コリジョン値可視化 and データマイニング into the submenu to
        // 天面
        {"the diagonal path, over データマイニング",
         {{0, POINTS},
          {500, POINTS},
          {511, POINTS},
          {522, VALUES},
          {533, VALUES},
          {544, VALUES},
          {555, MINING}},
         560,
         {2, 0, 1},
         {0, 3, NONE}},
        {"the diagonal path, at 天面",
         {{0, POINTS},
          {500, POINTS},
          {511, POINTS},
          {522, VALUES},
          {533, VALUES},
          {544, VALUES},
          {555, MINING},
          {566, MINING},
          {577, MINING},
          {588, POINTS_BOTTOM},
          {599, POINTS_TOP},
          {610, POINTS_TOP},
          {630, POINTS_TOP}},
         5000,
         {2, 0, 1},
         {0, 1, 3}},
        {"a slow path through the submenu",
         {{0, POINTS}, {500, POINTS_CENTRE}, {1500, POINTS_FRONT}, {2500, POINTS_BOTTOM}, {3500, POINTS_TOP}},
         5000,
         {2, 0, 1},
         {0, 1, 3}},
        {"a rest on another entry, not yet long enough",
         {{0, POINTS}, {500, VALUES}, {600, MINING}},
         999,
         {2, 0, 1},
         {0, 3, NONE}},
        {"a rest on another entry switches the submenu",
         {{0, POINTS}, {500, VALUES}, {600, MINING}},
         1000,
         {2, 0, 3},
         {0, 3, NONE}},
        {"a rest on another entry, the pointer moving on it",
         {{0, POINTS}, {600, MINING}, {800, MINING}},
         1000,
         {2, 0, 3},
         {0, 3, NONE}},
        {"back on the entry of the submenu that shows",
         {{0, POINTS}, {500, MINING}, {600, POINTS}},
         5000,
         {2, 0, 1},
         {0, 1, NONE}},
        {"leaving the popup on the way",
         {{0, POINTS}, {500, MINING}, {550, OUTSIDE}},
         5000,
         {2, 0, 1},
         {0, 1, NONE}},
        {"leaving the popup before the rest", {{0, POINTS}, {300, OUTSIDE}}, 5000, {2, 0}, {0, NONE}},
        {"times that wrap", {{0xFFFFFF00u, POINTS}}, 0x90, {2, 0, 1}, {0, 1, NONE}},
        {"leaving the submenu from 天面",
         {{0, POINTS}, {500, POINTS_TOP}, {600, OUTSIDE}},
         5000,
         {2, 0, 1},
         {0, 1, NONE}},
        {"Right into the submenu that a click opened", {{0, SCRIPT}}, 5000, {2, 0}, {0, 0}, "Right"},
        {"Return into it", {{0, SCRIPT}}, 5000, {2, 0}, {0, 0}, "Return"},
        {"Right into the submenu that a rest opened", {{0, POINTS}}, 400, {2, 0, 1}, {0, 1, 0}, "Right"},
        {"Return into it", {{0, POINTS}}, 400, {2, 0, 1}, {0, 1, 0}, "Return"},
        {"Return after leaving the submenu from 天面",
         {{0, POINTS}, {500, POINTS_TOP}, {600, OUTSIDE}},
         5000,
         {2, 0, 1},
         {0, 1, 0},
         "Return"},
        {"Right on the entry passed over, not into the submenu beside it",
         {{0, POINTS}, {500, MINING}},
         600,
         {2, 0, 3},
         {0, 3, 0},
         "Right"},
    };
    const std::vector<MenuNode> bar = menuNodesOf(fixture::testMenu().popups);
    for (const auto& c : cases) {
        MenuNavigation navigation(bar);
        navigation.pressTitle(2);
        navigation.pressEntry(0, 0);
        movePointer(navigation, c.trace);
        navigation.passTime(c.now);
        typeKeys(navigation, c.keys);
        EXPECT_EQ(c.path, navigation.state().path) << c.what;
        EXPECT_EQ(c.highlights, highlights(navigation.state())) << c.what;
        EXPECT_TRUE(navigation.takeChosen().empty()) << c.what;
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

    navigation.pressEntry(0, 0);
    EXPECT_EQ((std::vector<int>{1, 0}), navigation.state().path) << "a click opens a submenu at once";
    navigation.pointAtEntry(1, 2, 0);
    navigation.pointAtEntry(0, 0, 10);
    navigation.passTime(1000);
    EXPECT_EQ((std::vector<int>{1, 0}), navigation.state().path) << "back on the submenu's entry";
    EXPECT_EQ(2, navigation.state().highlight) << "which keeps what its submenu highlights";
    navigation.releaseOnEntry(1, 2);
    EXPECT_EQ(std::vector<unsigned>{40014}, navigation.takeChosen());
    EXPECT_FALSE(navigation.isOpen());

    navigation.pressTitle(0);
    navigation.pointAtEntry(0, 4, 0);
    navigation.releaseOnEntry(0, 4);
    EXPECT_EQ(NONE, navigation.state().highlight) << "a separator is never highlighted";
    EXPECT_TRUE(navigation.takeChosen().empty()) << "nor chosen";
    navigation.pointAtEntry(0, 99, 0);
    navigation.pointAtEntry(7, 0, 0);
    navigation.pressEntry(3, 0);
    navigation.releaseOnEntry(0, -1);
    navigation.pressTitle(42);
    EXPECT_EQ(std::vector<int>{0}, navigation.state().path) << "places of no entry change nothing";
    navigation.pointAtEntry(0, 1, 0);
    navigation.pointAtTitle(NONE);
    EXPECT_EQ(NONE, navigation.state().highlight) << "リセット lost its highlight with the pointer";
    navigation.press(Key::ENTER);
    EXPECT_TRUE(navigation.takeChosen().empty()) << "Return with nothing highlighted chooses nothing";
    EXPECT_EQ(std::vector<int>{0}, navigation.state().path);
    navigation.pressTitle(0);
    EXPECT_FALSE(navigation.isOpen()) << "a click on the open popup's title closes it";

    // A key acts where the pointer passes: Right opens データマイニング's submenu at once.
    navigation.pressTitle(2);
    navigation.pressEntry(0, 0);
    navigation.pressEntry(1, 1);
    navigation.pointAtEntry(1, 3, 0);
    navigation.press(Key::RIGHT);
    EXPECT_EQ((std::vector<int>{2, 0, 3}), navigation.state().path);
    EXPECT_EQ(0, navigation.state().highlight);
    navigation.passTime(5000);
    EXPECT_EQ((std::vector<int>{2, 0, 3}), navigation.state().path) << "the rest was the key's";
}

}  // namespace
}  // namespace kit::desktop
