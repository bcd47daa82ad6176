/*
 * Checks how a level sequence is edited, how it is stored as JSON, and how a level index maps to a
 * difficulty. Sequence builds a list with predictable uuids and Order reduces a list to its uuids,
 * so the move tests can compare plain numbers. An entry's identity is its uuid alone, and adding,
 * finding, moving and removing all rest on that.
 */
#include "Game/Core/LevelSequenceData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelsExtensions.h"

namespace parlor::levelsequencetest {

using nlohmann::json;

// Takes a single digit, as the prefix leaves room for just one more.
Guid Id(int n) { return Guid::Parse("bbbbbbbb-0000-0000-0000-00000000000" + std::to_string(n)); }

// The uuids run from 1 to count in list order, and count must stay below 10 because of Id.
LevelSequenceData Sequence(int count) {
    LevelSequenceData sequence("Test");
    for (int n = 1; n <= count; ++n) sequence.Levels.emplace_back(Id(n), MiniGameType::LiquidSort, false, LevelDifficulty::Normal);
    return sequence;
}

std::vector<Guid> Order(const LevelSequenceData& sequence) {
    std::vector<Guid> ids;
    for (const auto& entry : sequence.Levels) ids.push_back(entry.Id());
    return ids;
}

TEST(LevelSequenceDataTest, AddingIgnoresAnEntryWhoseUuidIsPresentWhateverItsOtherMembers) {
    LevelSequenceData sequence;
    EXPECT_EQ(sequence.ToString(), "New Sequence");
    sequence.AddLevel(LevelSequenceEntry(Id(1), MiniGameType::LiquidSort, false, LevelDifficulty::Normal));
    // Differs from the stored entry in every member but the uuid.
    const LevelSequenceEntry twin(Id(1), MiniGameType::TileSort, true, LevelDifficulty::SuperHard);
    EXPECT_EQ(sequence.Levels[0], twin);
    // Equal entries must have equal hashes, or unordered containers would keep both.
    EXPECT_EQ(std::hash<LevelSequenceEntry>{}(sequence.Levels[0]), std::hash<LevelSequenceEntry>{}(twin));
    sequence.AddLevel(twin);
    ASSERT_EQ(sequence.Levels.size(), 1u);
    EXPECT_EQ(sequence.Levels[0].Difficulty, LevelDifficulty::Normal) << "the first entry stays";

    EXPECT_TRUE(sequence.ContainsLevel(Id(1)));
    EXPECT_FALSE(sequence.ContainsLevel(Id(2)));
    // An unknown uuid must be accepted quietly.
    sequence.RemoveLevel(Id(2));
    sequence.RemoveLevel(Id(1));
    EXPECT_TRUE(sequence.Levels.empty());
}

TEST(LevelSequenceDataTest, MovesAnEntryOnlyWithinTheList) {
    using Move = std::function<void(LevelSequenceData&)>;
    struct Case {
        const char* name;
        Move move;
        std::vector<int> order;
    };
    // The target index is the position after the move. Taking 1 out of 1, 2, 3, 4 leaves 2, 3, 4,
    // and putting it in at index 2 gives 2, 3, 1, 4. Valid targets are 0 to 3, so -1 and the count
    // 4 leave the list alone.
    const Case cases[] = {
        {"up", [](auto& s) { s.MoveLevelUp(Id(3)); }, {1, 3, 2, 4}},
        {"up from the front", [](auto& s) { s.MoveLevelUp(Id(1)); }, {1, 2, 3, 4}},
        {"down", [](auto& s) { s.MoveLevelDown(Id(1)); }, {2, 1, 3, 4}},
        {"down from the end", [](auto& s) { s.MoveLevelDown(Id(4)); }, {1, 2, 3, 4}},
        {"to the front", [](auto& s) { s.MoveLevelToIndex(Id(4), 0); }, {4, 1, 2, 3}},
        {"to the end", [](auto& s) { s.MoveLevelToIndex(Id(1), 3); }, {2, 3, 4, 1}},
        {"to the middle", [](auto& s) { s.MoveLevelToIndex(Id(1), 2); }, {2, 3, 1, 4}},
        {"to a negative index", [](auto& s) { s.MoveLevelToIndex(Id(2), -1); }, {1, 2, 3, 4}},
        {"to the count", [](auto& s) { s.MoveLevelToIndex(Id(2), 4); }, {1, 2, 3, 4}},
        {"unknown level", [](auto& s) { s.MoveLevelToIndex(Id(9), 0); }, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        // A new sequence for each case, so that no move builds on an earlier one.
        LevelSequenceData sequence = Sequence(4);
        c.move(sequence);
        std::vector<Guid> expected;
        for (int n : c.order) expected.push_back(Id(n));
        EXPECT_EQ(Order(sequence), expected) << c.name;
    }
}

TEST(LevelSequenceDataTest, WritesAndReadsItsFileForm) {
    LevelSequenceData sequence = Sequence(2);
    sequence.LoopFromLevel = 1;
    // The second entry gets values that differ from the first, so a member that was dropped or
    // mixed up would show.
    sequence.Levels[1].SkipReward = true;
    sequence.Levels[1].Difficulty = LevelDifficulty::SuperHard;
    sequence.Levels[1].MiniGameType = MiniGameType::ColumnSortExt;
    const json written = sequence;
    EXPECT_EQ(written["levels"][1], json::parse(R"({"uuid": "bbbbbbbb-0000-0000-0000-000000000002", "skip_reward": true,
        "difficulty": "super_hard", "mini_game_type": "column_sort_ext"})"));
    const auto read = written.get<LevelSequenceData>();
    EXPECT_EQ(read.SequenceName, "Test");
    EXPECT_EQ(read.LoopFromLevel, 1);
    EXPECT_EQ(Order(read), Order(sequence));
    EXPECT_EQ(read.Levels[1].MiniGameType, MiniGameType::ColumnSortExt);
    EXPECT_EQ(read.Levels[1].Difficulty, LevelDifficulty::SuperHard);
}

TEST(LevelsExtensionsTest, ConvertsALevelIndexToItsDifficulty) {
    struct Case {
        int index;
        int startAt;
        LevelDifficulty difficulty;
    };
    using D = LevelDifficulty;
    // Indices ending in 3 are hard and those ending in 8 super hard, but an index below startAt
    // stays normal. The start itself is included, and counting does not restart there: 8 from 8 is
    // super hard, and 3 from -5 is hard, not the super hard that a distance of 8 would give.
    const Case cases[] = {
        {0, 0, D::Normal},   {3, 0, D::Hard},      {8, 0, D::SuperHard}, {9, 0, D::Normal},  {13, 0, D::Hard},
        {18, 0, D::SuperHard}, {28, 0, D::SuperHard}, {4, 0, D::Normal},  {3, 10, D::Normal}, {8, 9, D::Normal},
        {8, 8, D::SuperHard}, {13, 10, D::Hard},   {3, -5, D::Hard},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelsExtensions::ConvertIndexToDifficulty(c.index, c.startAt), c.difficulty) << c.index << " from " << c.startAt;
}

}  // namespace parlor::levelsequencetest
