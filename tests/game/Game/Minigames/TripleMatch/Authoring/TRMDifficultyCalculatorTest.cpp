/*
 * Checks how one difficulty number from 0 to 10 becomes the parameters a level is generated from.
 * A table pins exact results at the ends, in the middle and for inputs that have to be clamped.
 * The rounding curve is then tested alone, and a sweep over the whole scale confirms that three of
 * the parameters never drop as difficulty grows.
 */
#include "Game/Minigames/TripleMatch/Authoring/TRMDifficultyCalculator.h"

#include <gtest/gtest.h>

#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"

namespace parlor::triplematch {
namespace {

struct FormulaCase {
    const char* name;
    // Raw inputs, deliberately allowed to contradict each other. Targets are capped by the types
    // after both are raised to at least one: 5 targets with 3 types give 3, and 4 targets with 0
    // types give 1.
    int itemsMin, itemsMax, targetCount;
    float difficulty;
    int distinctTypes;
    // Expected.
    int items, types, targets, color, shape, burial, spread, layers;
};

// Items 30..60 unless the case is about the range.
const FormulaCase Cases[] = {
    {"easiest", 30, 60, 2, 0, 4, 30, 4, 2, 0, 0, 0, 0, 1},
    {"hardest", 30, 60, 2, 10, 4, 60, 4, 2, 10, 10, 10, 10, 8},
    // 0.5^0.8 × 30 = 17.23 → 17, so 47, dropped to the multiple of 3 below.
    {"middle", 30, 60, 2, 5, 4, 45, 4, 2, 6, 4, 5, 4, 4},
    {"below the range counts as 0", 30, 60, 2, -3, 4, 30, 4, 2, 0, 0, 0, 0, 1},
    {"above the range counts as 10", 30, 60, 2, 14, 4, 60, 4, 2, 10, 10, 10, 10, 8},
    {"a minimum of 1 counts as 3", 1, 1, 1, 0, 1, 3, 1, 1, 0, 0, 0, 0, 1},
    {"a maximum under the minimum counts as the minimum", 30, 12, 1, 10, 2, 30, 2, 1, 10, 10, 10, 10, 8},
    {"more targets than types", 30, 60, 5, 0, 3, 30, 3, 3, 0, 0, 0, 0, 1},
    {"no targets count as one", 30, 60, 0, 0, 3, 30, 3, 1, 0, 0, 0, 0, 1},
    {"no types count as one", 30, 60, 4, 0, 0, 30, 1, 1, 0, 0, 0, 0, 1},
};

TEST(TRMDifficultyCalculatorTest, WritesTheGenerationParameters) {
    for (const FormulaCase& c : Cases) {
        SCOPED_TRACE(c.name);
        TRMLevelData level;
        TRMDifficultyCalculator::Apply(level, c.itemsMin, c.itemsMax, c.targetCount, c.difficulty, c.distinctTypes);
        EXPECT_EQ(level.TotalItemCount, c.items);
        // Items are matched in threes, so a total that is no multiple of 3 would leave some that
        // can never be cleared.
        EXPECT_EQ(level.TotalItemCount % 3, 0);
        EXPECT_EQ(level.DistinctTypes, c.types);
        EXPECT_EQ(level.TargetCount, c.targets);
        EXPECT_EQ(level.ColorSimilarity, c.color);
        EXPECT_EQ(level.ShapeSimilarity, c.shape);
        EXPECT_EQ(level.TargetBurial, c.burial);
        EXPECT_EQ(level.TripletSpread, c.spread);
        EXPECT_EQ(level.LayerDepth, c.layers);
    }
}

TEST(TRMDifficultyCalculatorTest, CurveValueRoundsHalfToEvenAndStaysInRange) {
    // The curve scales to 0..10, so with power 1 the ties show the rounding: 0.25 gives 2.5 and
    // goes to 2, 0.75 gives 7.5 and goes to 8. Inputs of -1 and 2 end at 0 and 10.
    const struct {
        float normalized, power;
        int expected;
    } cases[] = {{0.5f, 1.0f, 5}, {0.25f, 1.0f, 2}, {0.75f, 1.0f, 8}, {0, 0.7f, 0}, {1, 1.4f, 10},
                 {-1, 1.0f, 0}, {2, 1.0f, 10}};
    for (const auto& c : cases) EXPECT_EQ(TRMDifficultyCalculator::CurveValue(c.normalized, c.power), c.expected) << c.normalized;
}

TEST(TRMDifficultyCalculatorTest, ParametersNeverFallAsDifficultyRises) {
    TRMLevelData previous;
    TRMDifficultyCalculator::Apply(previous, 30, 60, 3, 0, 6);
    // Counting in whole tenths keeps float error from building up over the 100 steps.
    for (int tenth = 1; tenth <= 100; ++tenth) {
        TRMLevelData level;
        TRMDifficultyCalculator::Apply(level, 30, 60, 3, static_cast<float>(tenth) / 10.0f, 6);
        // Equal neighbours are allowed: 30 to 60 holds only 11 multiples of 3 for 101
        // difficulties, so most steps cannot change the total.
        EXPECT_GE(level.TotalItemCount, previous.TotalItemCount) << tenth;
        EXPECT_GE(level.TargetBurial, previous.TargetBurial) << tenth;
        EXPECT_GE(level.LayerDepth, previous.LayerDepth) << tenth;
        previous = level;
    }
}

}  // namespace
}  // namespace parlor::triplematch
