// The operations that the behaviours share: the column alignment, one climbing step, the ladder grab
// test and the list of named ladder tiles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/algorithm/character/owner/BasicBehavior.h"
#include "app/algorithm/character/owner/BehaviorId.h"
#include "app/algorithm/character/owner/CollectTaggedTiles.h"
#include "app/algorithm/character/owner/HeroRig.h"
#include "app/algorithm/character/owner/MapFixture.h"

namespace app::algorithm::character::owner {
namespace {

using testsupport::LADDER_TILE;
using testsupport::SOLID_TILE;
using testsupport::UNLISTED_TILE;
// Short name for the empty tile, used in the case tables.
constexpr std::uint8_t EMPTY = testsupport::EMPTY_TILE;

// The shared operations on a state of the test's own; the model only lends its attribute table.
class BareBehavior : public BasicBehavior {
public:
    using BasicBehavior::BasicBehavior;
    // A stub so the class can be built; the tests call only the shared operations, which read and
    // write the state given at construction.
    bool execute(IChangeAttribute&, components::FrameworkConnector&) override { return true; }
};

class BasicBehaviorOperations : public ::testing::Test {
protected:
    // The model gets no map bytes, only the stage's tile table; the head and floor cases below
    // rely on its attributes.
    BasicBehaviorOperations() { model.setMapData({}, testsupport::stageTileTable()); }

    MainPlayer model{L"hero", BEHAVIOR_STANDING, {0.0, 0.0, 0.0}};
    SpectacleScalar state;
    // state is declared before behavior, so it is built before behavior takes its address.
    // behavior writes to it and the tests read it back.
    BareBehavior behavior{&state};
};

TEST(BasicBehaviorAlign, CentresTheHeroOnTheColumnOfItsCentre) {
    const struct {
        std::int32_t xs;
        double align;
    } cases[] = {{100, 4.0}, {112, 8.0}, {8, 0.0}, {0, 8.0}, {15, -7.0}, {-20, 12.0}, {-16, 8.0}, {-17, 9.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(BasicBehavior::alignToColumn(c.xs), c.align) << "xs " << c.xs;
    }
}

TEST_F(BasicBehaviorOperations, ClimbStepSetsTheSpeedAndPicksTheClimbingImage) {
    const struct {
        std::int8_t direction;
        std::int16_t frameCount;
        std::int16_t animationPhase;
        std::uint8_t headTile;
        std::uint64_t image;
        double verticalSpeed;
        std::int16_t frameCountAfter;
        std::int16_t animationPhaseAfter;
    } cases[] = {
        {0, 5, 1, LADDER_TILE, 33, 0.0, 0, 0},       // still: everything back to the start
        {-1, 3, 0, LADDER_TILE, 33, -0.75, 3, 0},    // counting on
        {-1, 7, 1, LADDER_TILE, 34, -0.75, 7, 1},    //
        {-1, 8, 0, LADDER_TILE, 34, -0.75, -1, 1},   // the switch frame shows the new image
        {1, 8, 1, LADDER_TILE, 33, 0.75, -1, 0},     // and back
        {1, 20, 1, LADDER_TILE, 33, 0.75, -1, 0},    // after a long rest: at once
        {-1, 3, 1, EMPTY, 35, -0.75, 0, 0},          // the head above the ladder
        {-1, 8, 0, EMPTY, 35, -0.75, 0, 0},          //
        {1, 3, 1, EMPTY, 34, 0.75, 3, 1},            // never 35 on the way down
        {-1, 3, 1, UNLISTED_TILE, 34, -0.75, 3, 1},  // no attribute is not empty
        {-1, 3, 1, SOLID_TILE, 34, -0.75, 3, 1},     //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "direction " << int{c.direction} << ", counters " << c.frameCount
                                          << "/" << c.animationPhase << ", head tile " << int{c.headTile});
        state.frameCount = c.frameCount;
        state.animationPhase = c.animationPhase;
        // Only the head tile varies. An empty head while going up gives 35 and resets both
        // counters; going down, or a head tile that is solid or has no attribute, takes the normal
        // path.
        state.behindBG = {c.headTile, LADDER_TILE, LADDER_TILE};
        // Set to a value no case expects, so each case shows the speed that climbStep wrote.
        state.verticalSpeed = 9.0;
        // Direction 0 sets the speed and both counters to 0 and shows 33, while -1 and 1 set the
        // speed to -0.75 and 0.75. A frameCount below 8 is left as it is. A count of 8 or more
        // becomes -1 and flips animationPhase, and the image is 33 plus the new phase: count 8
        // with phase 0 gives phase 1 and 34.
        EXPECT_EQ(behavior.climbStep(model, c.direction), c.image);
        EXPECT_EQ(state.verticalSpeed, c.verticalSpeed);
        EXPECT_EQ(state.frameCount, c.frameCountAfter);
        EXPECT_EQ(state.animationPhase, c.animationPhaseAfter);
    }
}

TEST_F(BasicBehaviorOperations, CheckLadderAppliesItsFourRulesInOrder) {
    constexpr std::uint8_t H = LADDER_TILE;
    constexpr std::uint8_t S = SOLID_TILE;
    constexpr std::uint8_t U = UNLISTED_TILE;
    const std::vector<std::uint64_t> named = {LADDER_TILE};
    const struct {
        const char* name;
        std::uint8_t head, chest, foot, floor;
        std::int64_t up, down;
        std::vector<std::uint64_t> ladderIds;
        std::int32_t behaviorId;
        double verticalSpeed;
        double horizontalSpeed;
    } cases[] = {
        {"1: down on a ladder's top grabs it from above", EMPTY, EMPTY, EMPTY, H, 0, 1, named, 9, 15.0, 4.0},
        {"1: down held for long", EMPTY, EMPTY, EMPTY, H, 0, 30, named, 9, 15.0, 4.0},
        {"2: down on solid ground before a ladder", H, H, H, S, 0, 1, named, 3, 0.5, 0.5},
        {"2: down on a floor without attribute", EMPTY, EMPTY, EMPTY, U, 0, 1, named, 3, 0.5, 0.5},
        {"2: down before a ladder over empty space", H, H, H, EMPTY, 0, 1, named, 3, 0.5, 0.5},
        {"2: down before a ladder over no attribute", H, H, H, U, 0, 1, named, 3, 0.5, 0.5},
        {"4: up on solid ground before a ladder", H, H, H, S, 1, 0, named, 9, 0.5, 4.0},
        {"3: up with the chest above the ladder's top", EMPTY, EMPTY, H, H, 1, 0, named, 3, 0.5, 0.5},
        {"3: up and down there", EMPTY, EMPTY, H, H, 1, 1, named, 3, 0.5, 0.5},
        {"4: down alone there, on a ladder floor", EMPTY, EMPTY, H, H, 0, 1, named, 9, 0.5, 4.0},
        {"2: down alone there, on a solid floor", EMPTY, EMPTY, H, S, 0, 1, named, 3, 0.5, 0.5},
        {"4: only the head before the ladder", H, EMPTY, EMPTY, S, 1, 0, named, 9, 0.5, 4.0},
        {"4: no ladder id named", H, H, H, S, 1, 0, {}, 3, 0.5, 0.5},
        {"4: another id named", H, H, H, S, 1, 0, {97, 95}, 3, 0.5, 0.5},
        {"neither up nor down", H, H, H, H, 0, 0, named, 3, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts standing with both speeds at 0.5, so a speed still at 0.5 was not
        // written.
        state.behaviorId = BEHAVIOR_STANDING;
        state.behindBG = {c.head, c.chest, c.foot};
        // The middle entry is the floor under the hero; the solid tiles beside it stay the same in
        // every case.
        state.bottomBG = {S, c.floor, S};
        state.verticalSpeed = 0.5;
        state.horizontalSpeed = 0.5;
        // Rule 1: down with head, chest and foot empty over a ladder floor grabs from above,
        // setting 9 and vertical speed 15.0. Rule 2: down over any other floor changes nothing.
        // Rule 3: up with head and chest empty changes nothing, even with down held. Rule 4: any
        // other up or down before a tile whose id is in ladderIds grabs in place and leaves the
        // vertical speed alone. Each grab sets the horizontal speed to 4.0, which is
        // alignToColumn(100) for the xs of 100 passed here.
        EXPECT_EQ(behavior.checkLadder(model, c.up, c.down, 100, c.ladderIds), c.behaviorId);
        EXPECT_EQ(state.behaviorId, c.behaviorId);
        EXPECT_EQ(state.verticalSpeed, c.verticalSpeed);
        EXPECT_EQ(state.horizontalSpeed, c.horizontalSpeed);
    }
}

TEST(CollectTaggedTiles, GivesTheIdsOfTheNamesHoldingTheTagInKeyOrder) {
    const struct {
        std::vector<std::pair<std::wstring, std::uint64_t>> named;
        std::wstring tag;
        std::vector<std::uint64_t> ids;
    } cases[] = {
        {{{L"LADDER1", 96}, {L"SPIKE", 40}}, L"LADDER", {96}},
        {{}, L"LADDER", {}},
        {{{L"LADDER2", 97}, {L"LADDER1", 96}, {L"ROPE", 5}}, L"LADDER", {96, 97}},
        {{{L"BIGLADDER", 90}, {L"LADDER", 91}}, L"LADDER", {90, 91}},
        {{{L"LAD", 1}, {L"ladder", 2}}, L"LADDER", {}},  // too short, other case
        {{{L"A", 1}, {L"B", 2}}, L"", {1, 2}},           // an empty tag matches every name
    };
    for (const auto& c : cases) {
        components::FrameworkConnector::TileIdMap named;
        for (const auto& [name, id] : c.named) {
            named[name] = id;
        }
        // A name matches when it contains the tag anywhere, case sensitively, so BIGLADDER matches
        // and LAD and ladder do not. Ids come in the map's key order, so LADDER1's 96 comes before
        // LADDER2's 97 whatever the insertion order. The empty tag matches every name.
        EXPECT_EQ(collectTaggedTiles(named, c.tag), c.ids);
    }
}

}  // namespace
}  // namespace app::algorithm::character::owner
