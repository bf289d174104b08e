/*
 * Checks that DebuggerParams acts as one shared object: the instance from
 * MysticObject<DebuggerParams>::getInstance starts with every collision-point switch false and
 * every mode at 0, and values written through it are read back through DebuggerParams::getInstance
 * at the same address.
 */
#include "unity/DebuggerParams.h"

#include <gtest/gtest.h>

namespace unity {
namespace {

TEST(DebuggerParamsTest, TheOneInstanceStartsWithEverySwitchOffAndKeepsWhatIsWritten) {
    // Side indices in the order the neighbour addresses are read (upAddress + side); OPPOSITE
    // gives the side a link comes back through, so OPPOSITE[LEFT] is RIGHT.
    DebuggerParams& first = MysticObject<DebuggerParams>::getInstance();
    EXPECT_FALSE(first.collisionPointsCenter);
    EXPECT_FALSE(first.collisionPointsFront);
    EXPECT_FALSE(first.collisionPointsBottom);
    EXPECT_FALSE(first.collisionPointsTop);
    EXPECT_EQ(0, first.collisionValueMode);
    EXPECT_EQ(0, first.coordinateMode);
    EXPECT_EQ(0, first.moveSpeedMode);

    first.collisionValueMode = 3;
    first.collisionPointsTop = true;

    DebuggerParams& later = DebuggerParams::getInstance();
    EXPECT_EQ(&first, &later) << "expected the same object from every call";
    EXPECT_EQ(3, later.collisionValueMode);
    EXPECT_TRUE(later.collisionPointsTop);
}

}  // namespace
}  // namespace unity
