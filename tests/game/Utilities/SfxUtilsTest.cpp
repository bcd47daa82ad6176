/*
 * Checks two ways of choosing the next variant index, in turn and at random without an immediate
 * repeat; in both, the caller owns the index that the call reads and updates.
 */
#include <gtest/gtest.h>

#include <map>

#include "Utilities/SfxUtils.h"
#include "engine/core/Random.h"

namespace parlor {
namespace {

TEST(SfxUtilsTest, RoundRobinReturnsTheStoredIndexAndMovesItOn) {
    int index = 2;
    EXPECT_EQ(SfxUtils::NextRoundRobinIndex(3, index), 2);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(SfxUtils::NextRoundRobinIndex(3, index), 0);
    EXPECT_EQ(index, 1);

    int none = 4;
    EXPECT_EQ(SfxUtils::NextRoundRobinIndex(0, none), 4);
    EXPECT_EQ(none, 5) << "without variants the index only grows";
}

TEST(SfxUtilsTest, NonRepeatingNeverPlaysTheSameVariantTwiceInARow) {
    // A fixed seed makes the counts below repeatable.
    engine::Random::InitState(42);
    int single = 0;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SfxUtils::NextNonRepeatingIndex(1, single), 0);

    int pair = 0;
    // With two variants the only choice is the other one, so the results alternate 1, 0, 1, 0.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SfxUtils::NextNonRepeatingIndex(2, pair), (i + 1) % 2) << i;

    int last = 1;
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i) {
        int previous = last;
        int next = SfxUtils::NextNonRepeatingIndex(4, last);
        ASSERT_NE(next, previous);
        ASSERT_EQ(last, next);
        ++counts[next];
    }
    ASSERT_EQ(counts.size(), 4u) << "every variant is reached";
    // An even spread gives about 750 each; 600 leaves room for chance.
    for (auto& [index, count] : counts) EXPECT_GT(count, 600) << index;
}

}  // namespace
}  // namespace parlor
