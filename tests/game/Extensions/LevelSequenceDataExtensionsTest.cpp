/*
 * Checks how a level index is mapped to its tutorial bundle. A bundle is a run of levels that skip
 * their reward, closed by the first level that does not, and only runs of 3 or 5 count.
 */
#include "Extensions/LevelSequenceDataExtensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace parlor {
namespace {

// Builds one level per flag; a false flag closes a bundle.
LevelSequenceData Sequence(const std::vector<bool>& skipReward) {
    LevelSequenceData sequence;
    for (bool skip : skipReward) {
        LevelSequenceEntry entry;
        entry.SkipReward = skip;
        sequence.Levels.push_back(entry);
    }
    return sequence;
}

TEST(LevelSequenceDataExtensionsTest, FindsTheBundleOfThreeOrFiveALevelBelongsTo) {
    // Indices 0 to 2 form a bundle of three and 3 to 7 one of five. Index 5 is therefore 5 - 3 = 2
    // levels into its bundle.
    const LevelSequenceData sequence = Sequence({true, true, false, true, true, true, true, false});
    struct Case {
        int index;
        int completed;
        int total;
    };
    const Case cases[] = {
        {0, 0, 3}, {1, 1, 3}, {2, 2, 3},  // the closing level counts the two before it
        {3, 0, 5}, {5, 2, 5}, {7, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TutorialLevelBundleData bundle;
        ASSERT_TRUE(LevelSequenceDataExtensions::TryGetTutorialBundleData(&sequence, c.index, bundle));
        EXPECT_EQ(bundle.LevelsCompletedInBundle, c.completed);
        EXPECT_EQ(bundle.CurrentLevelIndex, c.completed);
        EXPECT_EQ(bundle.TotalLevelsInBundle, c.total);
        EXPECT_TRUE(bundle.IsBundled());
    }
}

TEST(LevelSequenceDataExtensionsTest, NoBundleGivesFalseAndZeroedData) {
    const LevelSequenceData empty;
    // Indices 1 to 3 are a valid bundle of three here, so the out-of-range cases fail because of
    // the index and not for want of a bundle.
    const LevelSequenceData single = Sequence({false, true, true, false});  // index 0: a bundle of 1
    const LevelSequenceData open = Sequence({false, true, true});            // never closed
    const LevelSequenceData four = Sequence({true, true, true, false});      // 4 is no bundle size
    struct Case {
        const char* name;
        const LevelSequenceData* sequence;
        int index;
    };
    const Case cases[] = {
        {"missing", nullptr, 0}, {"empty", &empty, 0},    {"negative index", &single, -1},
        {"past end", &single, 4}, {"bundle of one", &single, 0}, {"unclosed", &open, 1},
        {"bundle of four", &four, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with non-zero values so that the zeros below must have been written by the
        // failing call.
        TutorialLevelBundleData bundle{7, 7, 7};
        EXPECT_FALSE(LevelSequenceDataExtensions::TryGetTutorialBundleData(c.sequence, c.index, bundle));
        EXPECT_EQ(bundle.LevelsCompletedInBundle, 0);
        EXPECT_EQ(bundle.TotalLevelsInBundle, 0);
        EXPECT_EQ(bundle.CurrentLevelIndex, 0);
    }
}

}  // namespace
}  // namespace parlor
