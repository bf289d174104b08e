// The kit's image tables: a handle names its own item and nothing else, ever.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "kit/core/ImageTable.h"

namespace {

using Table = kit::core::ImageTable<int>;

// The two tables are built with arguments 0 and 1 and must hand out handles that never coincide,
// with each handle missing in the other table; the bad list probes zero, negatives, 1, a + 1, a
// with bit 16 flipped and the largest int, all of which find and remove must reject while the one
// item stays.
TEST(ImageTableTest, HandlesArePositiveAndNameOnlyTheirOwnItemInTheirOwnTable) {
    Table first(0);
    Table second(1);
    int a = first.add(std::make_unique<int>(1));
    int b = second.add(std::make_unique<int>(2));
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b) << "the two kinds of handle never look alike";
    ASSERT_NE(nullptr, first.find(a));
    EXPECT_EQ(1, *first.find(a));
    EXPECT_EQ(nullptr, first.find(b));
    EXPECT_EQ(nullptr, second.find(a));
    for (int bad : {0, -1, -2, 1, a + 1, a ^ (1 << 16), 0x7FFFFFFF}) {
        EXPECT_EQ(nullptr, first.find(bad)) << bad;
        EXPECT_FALSE(first.remove(bad)) << bad;
    }
    EXPECT_EQ(1u, first.size());
}

TEST(ImageTableTest, ADeletedHandleNeverComesBack) {
    Table table(0);
    int kept = table.add(std::make_unique<int>(0));
    std::set<int> given{kept};
    // One free slot reused over and over, past the point where its generations run out.
    for (int i = 0; i < (1 << Table::GENERATION_BITS) + 10; ++i) {
        int handle = table.add(std::make_unique<int>(i));
        ASSERT_GT(handle, 0);
        // The set catches any handle handed out twice across all rounds, which is what reusing a
        // spent generation would produce.
        ASSERT_TRUE(given.insert(handle).second) << "handle " << handle << " given twice, at round " << i;
        ASSERT_TRUE(table.remove(handle));
        ASSERT_EQ(nullptr, table.find(handle));
    }
    EXPECT_EQ(1u, table.size());
    EXPECT_NE(nullptr, table.find(kept));

    table.clear();
    EXPECT_EQ(0u, table.size());
    EXPECT_EQ(nullptr, table.find(kept));
    EXPECT_NE(kept, table.add(std::make_unique<int>(1))) << "clearing does not make old handles valid again";
}

// Exactly capacity() adds must succeed, and the next add must return -1 rather than a handle.
TEST(ImageTableTest, AFullTableRefusesMore) {
    Table table(0);
    for (std::size_t i = 0; i < Table::capacity(); ++i) {
        ASSERT_GT(table.add(std::make_unique<int>(0)), 0);
    }
    EXPECT_EQ(-1, table.add(std::make_unique<int>(0)));
}

}  // namespace
