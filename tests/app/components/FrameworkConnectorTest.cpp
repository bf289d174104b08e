/*
 * Checks the shared state FrameworkConnector carries between frames: button counts, screen address
 * and origin, displacement maps and their snapshot, one-shot flags, named tile ids, and its
 * KeyOrder comparator. getDisplacement and getDisplacementSnapshot return zeros for unknown names
 * without inserting anything, while subscripting the maps does insert. takeFlag removes what it
 * returns, and raiseFlag leaves a flag that already exists alone. KeyOrder compares keys as UTF-16
 * code units read as unsigned numbers, yet still tells apart wide strings that map to the same
 * units.
 */
#include "app/components/FrameworkConnector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/algorithm/character/owner/raiseFlag.h"

namespace app::components {
namespace {

using algorithm::character::owner::raiseFlag;

TEST(FrameworkConnectorTest, StartsEmptyWithAnEmptyTileIdMap) {
    const FrameworkConnector connector;
    for (std::size_t button = 0; button < input::BUTTON_COUNT; ++button) {
        EXPECT_EQ(0, connector.heldFrames[button]);
        EXPECT_EQ(0, connector.releasedFrames[button]);
    }
    EXPECT_EQ(0, connector.screenAddress);
    EXPECT_EQ(0.0, connector.screenOrigin.x);
    EXPECT_EQ(0.0, connector.screenOrigin.y);
    EXPECT_EQ(0.0, connector.screenOrigin.z);
    EXPECT_TRUE(connector.displacements.empty());
    EXPECT_TRUE(connector.displacementSnapshot.empty());
    EXPECT_TRUE(connector.oneShotFlags.empty());
    // namedTileIds is a pointer; it is already set, to an empty map, on construction.
    ASSERT_NE(nullptr, connector.namedTileIds);
    EXPECT_TRUE(connector.namedTileIds->empty());
}

TEST(FrameworkConnectorTest, DisplacementLookupsNeverInsertButTheFieldDoes) {
    FrameworkConnector connector;
    const raw::PointF none = connector.getDisplacement(L"hero");
    EXPECT_EQ(0.0, none.x);
    EXPECT_EQ(0.0, none.y);
    EXPECT_EQ(0.0, none.z);
    EXPECT_EQ(0.0, connector.getDisplacementSnapshot(L"hero").x);
    // Both lookups returned zeros and neither map gained an entry.
    EXPECT_TRUE(connector.displacements.empty());
    EXPECT_TRUE(connector.displacementSnapshot.empty());

    // Subscripting inserts a zeroed point and then changes only x.
    connector.displacements[L"hero"].x = 1.5;
    EXPECT_EQ(0.0, connector.displacements.at(L"hero").y) << "inserted as (0, 0, 0)";
    EXPECT_EQ(1.5, connector.getDisplacement(L"hero").x);
}

TEST(FrameworkConnectorTest, SnapshotIsACopyThatLaterChangesDoNotReach) {
    FrameworkConnector connector;
    connector.displacements[L"hero"] = {1.0, 2.0, 3.0};
    connector.displacementSnapshot[L"gone"] = {9.0, 9.0, 9.0};
    // Assignment replaces the whole snapshot, so "gone" disappears and "hero" is copied at (1, 2,
    // 3) before x changes.
    connector.displacementSnapshot = connector.displacements;
    connector.displacements[L"hero"].x = -4.0;

    const raw::PointF snapshot = connector.getDisplacementSnapshot(L"hero");
    EXPECT_EQ(1.0, snapshot.x);
    EXPECT_EQ(2.0, snapshot.y);
    EXPECT_EQ(3.0, snapshot.z);
    EXPECT_EQ(0u, connector.displacementSnapshot.count(L"gone")) << "earlier entries are dropped";
    EXPECT_EQ(-4.0, connector.getDisplacement(L"hero").x);
}

TEST(FrameworkConnectorTest, FlagsAreTakenOnceAndRaisingKeepsTheFirstValue) {
    FrameworkConnector connector;
    // takeFlag returns an optional that is empty for a flag never raised.
    EXPECT_FALSE(connector.takeFlag(L"LadderBottomSpecialVertexParity"));

    connector.oneShotFlags[L"Other"] = 5;
    // "Other" already holds 5, so raising it changes nothing; the second raise of the ladder flag
    // also keeps its value 1.
    raiseFlag(connector, L"Other");
    raiseFlag(connector, L"LadderBottomSpecialVertexParity");
    raiseFlag(connector, L"LadderBottomSpecialVertexParity");

    EXPECT_EQ(5, connector.takeFlag(L"Other").value_or(-1));
    EXPECT_EQ(1, connector.takeFlag(L"LadderBottomSpecialVertexParity").value_or(-1));
    // The flag was taken once, so a second take finds nothing.
    EXPECT_FALSE(connector.takeFlag(L"LadderBottomSpecialVertexParity"));
    EXPECT_TRUE(connector.oneShotFlags.empty());
}

TEST(FrameworkConnectorTest, KeysAreOrderedAsUtf16CodeUnits) {
    const struct {
        std::wstring before;
        std::wstring after;
    } cases[] = {
        {L"", L"A"},
        {L"LADDER", L"LADDER1"},
        {L"LADDER1", L"LADDER2"},
        {L"LADDER10", L"LADDER2"},
        {L"Z", L"a"},
        {L"z", L"\u00E9"},           // units compared as unsigned numbers
        {L"\uD7FF", L"\U0001F600"},  // a surrogate pair begins at 0xD83D
        {L"\U0001F600", L"\uE000"},  // ... and so sorts below U+E000..U+FFFF
        {L"\U0001F600", L"\uFFFF"},
        {L"\U0001F600", L"\U0001F601"},
        {L"\U00010000", L"\U0010FFFF"},
        {L"\U0001F600", L"\U0001F600A"},
        {L"a\U0001F600", L"a\uFFFD"},
    };
    // A default-constructed comparator; each case also checks the reverse order and that a key is
    // never less than itself.
    const FrameworkConnector::KeyOrder less;
    for (const auto& c : cases) {
        EXPECT_TRUE(less(c.before, c.after))
            << "expected before: " << c.before.size() << " units vs " << c.after.size();
        EXPECT_FALSE(less(c.after, c.before));
        EXPECT_FALSE(less(c.before, c.before));
    }
}

TEST(FrameworkConnectorTest, KeyOrderKeepsWideStringsApartThatShareTheirUtf16Units) {
    // A split surrogate pair and a value past U+10FFFF are still keys of their own.
    const std::wstring pair = L"\U00010000";
    const std::wstring halves = {static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0xDC00)};
    const std::wstring beyond = {static_cast<wchar_t>(0x110000)};
    const std::wstring last = L"\uFFFF";
    const FrameworkConnector::KeyOrder less;
    // Exactly one direction must be true, so the two strings count as different keys and the map
    // below keeps all four.
    EXPECT_NE(less(pair, halves), less(halves, pair));
    EXPECT_NE(less(beyond, last), less(last, beyond));

    FrameworkConnector connector;
    (*connector.namedTileIds)[pair] = 1;
    (*connector.namedTileIds)[halves] = 2;
    (*connector.namedTileIds)[beyond] = 3;
    (*connector.namedTileIds)[last] = 4;
    EXPECT_EQ(4u, connector.namedTileIds->size());
}

TEST(FrameworkConnectorTest, NamedTileIdsAreWalkedInKeyOrder) {
    FrameworkConnector connector;
    auto& ids = *connector.namedTileIds;
    ids[L"\uFFFF"] = 5;
    ids[L"LADDER2"] = 3;
    ids[L"\U0001F600"] = 4;
    ids[L"LADDER1"] = 96;
    ids[L"LADDER"] = 1;
    ids[L"LADDER1"] = 2;  // replaces
    // Entries are inserted out of order; walking them gives LADDER, LADDER1, LADDER2, U+1F600,
    // U+FFFF, i.e. values 1, 2, 3, 4, 5. LADDER1's 96 has been replaced by 2.
    std::vector<std::uint64_t> walked;
    for (const auto& entry : ids) {
        walked.push_back(entry.second);
    }
    EXPECT_EQ((std::vector<std::uint64_t>{1, 2, 3, 4, 5}), walked);
}

}  // namespace
}  // namespace app::components
