/*
 * Checks that ProbeKey hashes with FNV-1a over the four bytes of its kind, least significant
 * first, then its index byte, and that std::hash gives the same value cut to size_t. It also
 * checks that keys compare equal exactly when kind and index both match, which lets them key an
 * unordered_map.
 */
#include "app/algorithm/character/owner/ProbeKey.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace app::algorithm::character::owner {
namespace {

TEST(ProbeKeyTest, HashIsFnv1aOverKindLeastSignificantFirstThenIndex) {
    const struct {
        ProbeKey key;
        std::uint64_t hash;
    } cases[] = {
        {{0, 0}, 0xE4BC4FD9252BE94Full},
        {{PROBE_BOTTOM, 2}, 0xA551E204B29ED8C6ull},
        {{-1, 255}, 0xAC3FDC08A1C002AAull},
        {{0x04030201, 5}, 0x0F66DCBF4F6B7D88ull},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.hash, c.key.hash()) << "kind " << c.key.kind << " index " << int(c.key.index);
        // The std::hash specialisation must agree with hash(), narrowed to size_t, so map buckets
        // match the documented value.
        EXPECT_EQ(static_cast<std::size_t>(c.hash), std::hash<ProbeKey>{}(c.key));
    }
}

TEST(ProbeKeyTest, KeysAreEqualWhenKindAndIndexAre) {
    std::unordered_map<ProbeKey, int> store;
    store[{PROBE_LEFT, 1}] = 1;
    store[{PROBE_RIGHT, 1}] = 2;
    store[{PROBE_LEFT, 2}] = 3;
    // Same kind and index as the first insert, so this overwrites that entry instead of adding a
    // fourth.
    store[{PROBE_LEFT, 1}] = 4;
    EXPECT_EQ(3u, store.size());
    EXPECT_EQ(4, (store[{PROBE_LEFT, 1}]));
    EXPECT_TRUE((ProbeKey{PROBE_TOP, 0} != ProbeKey{PROBE_BOTTOM, 0}));
}

}  // namespace
}  // namespace app::algorithm::character::owner
