/*
 * Checks how a mini-game level is started: which sequence entry is chosen, what a start changes in
 * the saved state, and which refusals come back before a life is taken. The first tests call
 * ChooseSequenceIndex directly on sequences built in memory. The others share a fixture whose
 * constructor queues level files and sequences as JSON; a test adds its own games, files and
 * configs to those lists before it calls the inherited Start(). From there the commands are run
 * through Commands(), and their effects are read back from the shared meta model, the lives
 * provider and the inventory amounts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Containers/AbstractMinigameModelContainer.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Core/LevelSequenceData.h"
#include "Game/Modules/Inventory/ResourceCategoryConfigConstants.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/RetryMinigameCommand.h"
#include "Game/Modules/LevelProgression/SetSequenceIndexCommand.h"
#include "Game/Modules/LevelProgression/StartLevelEditorMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "support/TwoRodLevel.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using M = MiniGameType;
using nlohmann::json;

// Builds a sequence named "Test", the name the refusal texts quote. skipReward holds zero-based
// positions, while loopFromLevel counts levels from 1. The entries carry no level data, which is
// enough for choosing an index but not for starting a level.
LevelSequenceData Sequence(int count, int loopFromLevel, const std::set<int>& skipReward = {}) {
    LevelSequenceData sequence("Test");
    sequence.LoopFromLevel = loopFromLevel;
    for (int i = 0; i < count; ++i) {
        LevelSequenceEntry entry;
        entry.SkipReward = skipReward.count(i) > 0;
        sequence.Levels.push_back(entry);
    }
    return sequence;
}

// Past the end, the expected entry is (loop - 1) + (index - count) % (count - loop + 1). With 10
// levels looping from level 6, index 14 gives 5 + 4 % 5 = 9, and index 15 wraps to 5 + 5 % 5 = 5.
TEST(StartMinigameChoiceTest, PastTheEndTheLoopFormulaPicksTheEntry) {
    struct Case {
        int count, loop, index, chosen;
    };
    // The edge cases are an index still inside the sequence (3 stays 3), a loop over the whole
    // sequence (23 gives 3), a loop of only the last level (57 gives 9) and a sequence of a single
    // level.
    const std::vector<Case> cases = {
        {10, 6, 10, 5}, {10, 6, 11, 6}, {10, 6, 14, 9}, {10, 6, 15, 5}, {10, 6, 3, 3},
        {10, 1, 23, 3}, {10, 10, 57, 9}, {1, 1, 9, 0},
    };
    for (const Case& c : cases) {
        const auto choice = StartMinigameCommand::ChooseSequenceIndex(Sequence(c.count, c.loop), c.index);
        EXPECT_EQ(choice.Refusal, "") << c.index;
        EXPECT_EQ(choice.Index, c.chosen) << c.count << " loop " << c.loop << " index " << c.index;
        EXPECT_EQ(choice.BeyondSequence, c.index >= c.count);
    }
}

// A loop level of 0 means there is no loop. Of the nine entries only positions 2 and 7 give a
// reward, so a draw may land on nothing else.
TEST(StartMinigameChoiceTest, WithoutALoopARandomRewardedEntryIsDrawn) {
    const LevelSequenceData sequence = Sequence(9, 0, {0, 1, 3, 4, 5, 6, 8});
    std::set<int> drawn;
    // One draw could hit a rewarded entry by luck, so 200 are taken, at indices 9 to 208, all past
    // the end. The check is on what may be drawn; it does not demand that both entries turn up.
    for (int i = 0; i < 200; ++i) {
        const auto choice = StartMinigameCommand::ChooseSequenceIndex(sequence, 9 + i);
        ASSERT_EQ(choice.Refusal, "");
        drawn.insert(choice.Index);
    }
    for (int index : drawn) EXPECT_TRUE(index == 2 || index == 7) << index;
}

// A refusal is reported as text in the returned choice, not thrown, and an empty text means the
// index can be used.
TEST(StartMinigameChoiceTest, ASequenceWithoutANextLevelIsRefusedWithItsReason) {
    struct Case {
        LevelSequenceData sequence;
        int index;
        std::string refusal;
    };
    // An empty sequence is reported as such whatever its loop level is. A loop level of -1 behaves
    // like 0: both fall through to the random draw, which finds no rewarded entry here.
    const std::vector<Case> cases = {
        {Sequence(0, 1), 0, "Sequence Test has no levels"},
        {Sequence(0, 0), 4, "Sequence Test has no levels"},
        {Sequence(4, 5), 4, "Sequence Test loops from level 5 but has only 4 levels"},
        {Sequence(3, 0, {0, 1, 2}), 3, "Sequence Test has no rewarded level to play past its end"},
        {Sequence(3, -1, {0, 1, 2}), 8, "Sequence Test has no rewarded level to play past its end"},
        {Sequence(3, 1), -1, "Level index -1 lies before sequence Test"},
    };
    for (const Case& c : cases) EXPECT_EQ(StartMinigameCommand::ChooseSequenceIndex(c.sequence, c.index).Refusal, c.refusal);
    // Index 2 lies inside the four levels, so the loop level 5 is not consulted. The same sequence
    // is refused at index 4, the first index past its end.
    EXPECT_EQ(StartMinigameCommand::ChooseSequenceIndex(Sequence(4, 5), 2).Refusal, "")
        << "a broken loop matters only past the end";
    EXPECT_EQ(StartMinigameCommand::ChooseSequenceIndex(Sequence(3, 0, {0, 1, 2}), 1).Refusal, "")
        << "reward-less levels inside the sequence play";
}

// A level of a game whose level class is not built.
class OtherLevel final : public AbstractMiniGameLevelData {
public:
    // Carries nothing but its game type, which lets a test pair a level with whichever game it
    // needs.
    explicit OtherLevel(MiniGameType game) : AbstractMiniGameLevelData(game) {}
};


// Fixture with one column-sort sequence of three levels: Plain, Layered with three baked layouts,
// and the reward-less Tutorial. Missing is an id for which no level file is queued, so an entry
// naming it has no data behind it.
class LevelStartTest : public test::MetaGameTest {
protected:
    static constexpr const char* Plain = "7e000000-0000-4000-8000-0000000000a1";
    static constexpr const char* Layered = "7e000000-0000-4000-8000-0000000000a2";
    static constexpr const char* Tutorial = "7e000000-0000-4000-8000-0000000000a3";
    static constexpr const char* Missing = "7e000000-0000-4000-8000-0000000000ff";
    // The order matters: the files are named "Layout 0" to "Layout 2" by position in this list,
    // and the retry test expects the layouts to be served in that order.
    const std::vector<std::string> layouts = {"7e000000-0000-4000-8000-0000000000b0", "7e000000-0000-4000-8000-0000000000b1",
                                              "7e000000-0000-4000-8000-0000000000b2"};

    LevelStartTest() {
        // Writes the fields shared by the level files first and then merges extra over them, so a
        // key present in both takes its value from extra.
        auto level = [&](const std::string& path, const std::string& name, json extra = json::object()) {
            json file{{"level_name", name}, {"seed", 3}, {"rods", parlor::test::TwoRods()}};
            file.update(extra);
            levelFiles.emplace_back("ColumnSort/" + path, file);
        };
        level(std::string("ColumnSort_") + Plain + ".json", "Plain");
        level(std::string("ColumnSort_") + Tutorial + ".json", "Tutorial");
        level(std::string("ColumnSort_") + Layered + ".json", "Layered",
              {{"baked_layout_uuids", layouts}, {"enabled_layout_uuids", layouts}});
        // Each layout is a level file of its own, in a folder named after the layered level, and
        // points back to that level through layout_parent_uuid.
        for (std::size_t i = 0; i < layouts.size(); ++i)
            level(std::string("ColumnSort_") + Layered + "/ColumnSort_" + layouts[i] + ".json", "Layout " + std::to_string(i),
                  {{"layout_parent_uuid", Layered}});
        // Loops from level 1, so the whole sequence repeats. The three difficulties differ, so a
        // test that reads a difficulty can tell which entry was picked.
        ColumnSequence({{Plain, false, "hard"}, {Layered, false, "normal"}, {Tutorial, true, "super_hard"}}, 1);
    }

    struct Entry {
        const char* uuid;
        bool skip;
        const char* difficulty;
    };
    // Queues one sequence, with the same game type on each of its entries. With the default type,
    // a sequence under another name still plays column-sort level files, which is how the other
    // games borrow these levels.
    void ColumnSequence(const std::vector<Entry>& entries, int loop, const char* name = "ColumnSortLevelsSequence",
                        const char* type = "column_sort") {
        json levels = json::array();
        for (const Entry& e : entries)
            levels.push_back({{"uuid", e.uuid}, {"skip_reward", e.skip}, {"difficulty", e.difficulty}, {"mini_game_type", type}});
        sequences.emplace_back(name, json{{"sequence_name", name}, {"loop_from_level", loop}, {"levels", levels}});
    }

    LevelProgressionModel& Levels() { return Meta()->LevelProgressionModel; }
    // Dereferences the result of Find without a check, so it is for use after Start(), once column
    // sort has its progression entry.
    LevelProgressionSequenceModel& Column() { return *Levels().Find(M::ColumnSort); }
    // This overload would hide the inherited Start() that brings the game up; the using
    // declaration at the end of the class keeps both callable.
    StartMinigameCommand& Start(M type) { return StartMinigameCommandExtensions::GetStartMinigameCommand(Commands(), type); }
    // Gives an empty string both when no level is playing and when the playing entry has no data,
    // so comparing with a level name also proves that a level is there.
    std::string PlayingName() {
        const auto& entry = Levels().CurrentlyPlayingSequenceEntry;
        return entry && entry->LevelData ? entry->LevelData->LevelName() : std::string();
    }
    using MetaGameTest::Start;
};

TEST_F(LevelStartTest, AStartTakesALifeCountsTheAttemptAndHandsTheLevelToTheGame) {
    Start();
    Column().CurrentLevelIndex = 0;
    // Leftovers from an earlier level, set to non-zero values so that the resets checked after the
    // start can be seen.
    Meta()->PlayOnModel.PlayOnsUsedInCurrentLevel = 2;
    Meta()->BoosterModel.BoosterUsageDict[SerializableGuid(Booster)] = 3;

    // Asks the rule without executing. The status it fills already names the chosen entry, while
    // lives and the playing entry stay as they were.
    std::shared_ptr<const StartMinigameCommand::Status> status;
    ASSERT_TRUE(Start(M::ColumnSort).CanExecute(status, true)) << status->ReasonMessage;
    EXPECT_EQ(status->LevelSequenceEntry->Difficulty, LevelDifficulty::Hard) << "the rule reads the level for the buttons";
    EXPECT_EQ(Lives().GetCurrentLives(), 5) << "and changes nothing";
    EXPECT_FALSE(Levels().CurrentlyPlayingSequenceEntry.has_value());

    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Commands(), M::ColumnSort);
    EXPECT_EQ(PlayingName(), "Plain");
    EXPECT_EQ(Levels().CurrentlyPlayingMiniGameType, M::ColumnSort);
    EXPECT_EQ(Levels().CurrentlyPlayingLevelIndexInSequence, 0);
    EXPECT_EQ(Column().AttemptCount, 1);
    // The timestamp is stored in milliseconds since the epoch and is compared with the fixture's
    // fixed StartTime, so the exact value can be expected.
    EXPECT_EQ(Column().LastPlayedTimestamp,
              std::chrono::duration_cast<std::chrono::milliseconds>(StartTime.time_since_epoch()).count());
    EXPECT_EQ(Lives().GetCurrentLives(), 4);
    EXPECT_EQ(Meta()->PlayOnModel.PlayOnsUsedInCurrentLevel, 0);
    EXPECT_TRUE(Meta()->BoosterModel.BoosterUsageDict.empty());

    // A playing level blocks a start of any of these games, not just its own, and the message is
    // the same for both.
    for (M other : {M::ColumnSort, M::TableSort})
        EXPECT_EQ(RefusalNow(Start(other)), StartMinigameCommand::AlreadyPlayingMessage) << MiniGameTypeName(other);

    // Ending clears only the playing entry here. The attempt count has to survive it, because a
    // retry ends the level and starts it again while still counting attempts.
    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Commands());
    EXPECT_FALSE(Levels().CurrentlyPlayingSequenceEntry.has_value());
    EXPECT_EQ(Levels().CurrentlyPlayingMiniGameType, M::ColumnSort) << "the end keeps the game, index and attempts";
    EXPECT_EQ(Column().AttemptCount, 1);
    EXPECT_EQ(RefusalNow(EndMinigameCommandExtensions::GetEndMinigameCommand(Commands())), EndMinigameCommand::NoLevelPlayingMessage);
}

TEST_F(LevelStartTest, EachRetryRotatesToTheNextServedLayoutAndTakesALife) {
    Start();
    // Index 1 is the layered level, the only one in the sequence with several layouts to rotate
    // through.
    SetSequenceIndexCommandExtensions::ExecuteSetSequenceIndexCommand(Commands(), M::ColumnSort, 1);
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Commands(), M::ColumnSort);
    std::vector<std::string> played{PlayingName()};
    for (int i = 0; i < 3; ++i) {
        RetryMinigameCommandExtensions::ExecuteRetryMinigameCommand(Commands());
        played.push_back(PlayingName());
    }
    // The start serves the first layout and three retries move on by one each, wrapping after the
    // third. That makes 1 + 3 = 4 attempts and takes four of the five lives.
    EXPECT_EQ(played, (std::vector<std::string>{"Layout 0", "Layout 1", "Layout 2", "Layout 0"}));
    EXPECT_EQ(Column().AttemptCount, 4);
    EXPECT_EQ(Lives().GetCurrentLives(), 1);
}

// Other games of the fixture play column-sort levels, each from a sequence of its own.
void AddGame(test::MetaSaveTest& test, int type, const char* id, const char* sequence) {
    test.minigames.push_back({id, type, 0, sequence});
}

// Index 3 with a loop from level 3 gives 2 + 0 % 1 = 2, the tutorial. Index 5 with a loop from
// level 2 gives 1 + 2 % 2 = 1, the layered level. Without a loop the draw is between the two
// rewarded levels.
TEST_F(LevelStartTest, PastTheEndTheLoopReplaysRewardedAndARandomDrawNeverRewardsLess) {
    struct Case {
        M game;
        int loop;
        int index;
        std::set<std::string> playable;
    };
    // Each sequence is Plain, Layered, Tutorial (reward-less).
    const std::vector<Case> cases = {
        {M::ClosetSort, 3, 3, {"Tutorial"}}, {M::TileSort, 2, 5, {"Layout 0"}}, {M::ColumnSortExt, 0, 7, {"Plain", "Layout 0"}}};
    const char* ids[] = {"c1c1c1c1c1c1c1c1c1c1c1c1c1c1c1c1", "c2c2c2c2c2c2c2c2c2c2c2c2c2c2c2c2", "c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3"};
    const char* names[] = {"LoopThree", "LoopTwo", "NoLoop"};
    // Each game gets its own id and its own sequence name, so the three loop settings stand side
    // by side in one save.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        AddGame(*this, static_cast<int>(cases[i].game), ids[i], names[i]);
        ColumnSequence({{Plain, false, "hard"}, {Layered, false, "normal"}, {Tutorial, true, "super_hard"}}, cases[i].loop, names[i]);
    }
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(MiniGameTypeName(c.game));
        Levels().Find(c.game)->CurrentLevelIndex = c.index;
        // Repeated for the sake of the random case. Since only the rule is asked, no life is spent
        // and the layered level keeps offering "Layout 0" in each round.
        for (int draw = 0; draw < 20; ++draw) {
            std::shared_ptr<const StartMinigameCommand::Status> status;
            ASSERT_TRUE(Start(c.game).CanExecute(status, true)) << status->ReasonMessage;
            // This holds for the tutorial too: its own entry says to skip the reward, but the
            // entry handed out past the end has the flag off.
            EXPECT_FALSE(status->LevelSequenceEntry->SkipReward) << "a level past the end always rewards";
            EXPECT_EQ(c.playable.count(status->LevelSequenceEntry->LevelData->LevelName()), 1u)
                << status->LevelSequenceEntry->LevelData->LevelName();
        }
    }
}

// Four ways to have nothing to play, each in a game of its own. The refusal text counts levels
// from 1, so the missing file at index 0 is reported as level 1.
TEST_F(LevelStartTest, AStartWithoutAPlayableLevelRefusesWithItsReasonBeforeTakingALife) {
    struct Case {
        M game;
        const char* sequence;
        std::vector<Entry> entries;
        int loop;
        int index;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {M::ClosetSort, "Empty", {}, 1, 0, "Sequence Empty has no levels"},
        {M::TileSort, "LoopPastEnd", {{Plain, false, "normal"}}, 3, 1, "Sequence LoopPastEnd loops from level 3 but has only 1 levels"},
        {M::ColumnSortExt, "AllTutorial", {{Plain, true, "normal"}, {Tutorial, true, "normal"}}, 0, 5,
         "Sequence AllTutorial has no rewarded level to play past its end"},
        {M::CaptureCat, "NoFile", {{Missing, false, "normal"}}, 1, 0, "Level 1 of sequence NoFile has no level data"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Thirty letters and a two-digit counter make a 32-character id, ending in 10, 11, 12 and
        // 13, so the games do not share one.
        AddGame(*this, static_cast<int>(c.game), (std::string(30, 'd') + std::to_string(10 + n++)).c_str(), c.sequence);
        ColumnSequence(c.entries, c.loop, c.sequence);
    }
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        Levels().Find(c.game)->CurrentLevelIndex = c.index;
        EXPECT_EQ(RefusalNow(Start(c.game)), c.refusal);
        // Executing a refused command throws instead of quietly doing nothing, and the checks
        // below show that the throw comes before a life, an attempt or the playing entry is
        // touched.
        EXPECT_THROW(StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Commands(), c.game), CommandCantExecuteException);
        EXPECT_EQ(Lives().GetCurrentLives(), 5);
        EXPECT_EQ(Levels().Find(c.game)->AttemptCount, 0);
        EXPECT_FALSE(Levels().CurrentlyPlayingSequenceEntry.has_value());
    }
    // A game that is not listed has no sequence to look at, so it gets a reason of its own.
    EXPECT_EQ(RefusalNow(Start(M::TripleMatch)), "TripleMatch is not a listed mini-game");
}

TEST_F(LevelStartTest, AGameWhoseLevelSetupIsNotBuiltSaysSo) {
    ColumnSequence({{Plain, false, "normal"}}, 1, "LiquidSortLevelsSequence", "liquid_sort");
    levelFiles.emplace_back(std::string("LiquidSort/LiquidSort_") + Plain + ".json",
                            json{{"level_name", "Plain"}, {"mini_game_type", "liquid_sort"}, {"seed", 3}, {"rods", parlor::test::TwoRods()}});
    Start();
    // Liquid sort's set-up exists: without its view config it refuses the level, before any life is taken.
    EXPECT_EQ(RefusalNow(Start(M::LiquidSort)), "No liquid-sort view config");
    // The level goes in through the level-editor start, which takes a level object directly, so no
    // sequence or level file is needed to reach the refusal for this game.
    auto level = std::make_shared<OtherLevel>(M::ArrowsAway);
    EXPECT_EQ(RefusalNow(StartLevelEditorMinigameCommandExtensions::GetStartLevelEditorMinigameCommand(
                  Commands(), std::shared_ptr<IMiniGameLevelData>(level))),
              "ArrowsAway levels cannot start yet: the game's level set-up is not built");
    EXPECT_EQ(Lives().GetCurrentLives(), 5);
}

// Lives follow from the time since a stored stamp, one for each 1800 seconds. With none
// regenerated, the status also says when the next one arrives: 1800 seconds after StartTime.
TEST_F(LevelStartTest, WithoutLivesTheStartRefusesUntilTheNextLife) {
    Start();
    SetLivesStamp(0);  // no life regenerated yet
    ASSERT_EQ(Lives().GetCurrentLives(), 0);
    std::shared_ptr<const StartMinigameCommand::Status> status;
    EXPECT_FALSE(Start(M::ColumnSort).CanExecute(status, true));
    EXPECT_EQ(status->ReasonMessage, "Lives are missing: Not enough lives");
    EXPECT_TRUE(status->AreLivesMissing);
    ASSERT_TRUE(status->ExpireTime.has_value());
    EXPECT_EQ(status->ExpireTime->ToDateTime(), VTTimestamp::DateTime(StartTime) + std::chrono::seconds(1800));
}

// The single life is used by the first start, so the retry has none left. It must find this out
// before ending the level, or the player would lose the running level and get no new one.
TEST_F(LevelStartTest, ARetryThatCouldNotStartAgainLeavesTheLevelPlaying) {
    Start();
    Column().CurrentLevelIndex = 0;
    SetLivesStamp(1800);  // one life regenerated
    ASSERT_EQ(Lives().GetCurrentLives(), 1);
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Commands(), M::ColumnSort);
    auto& retry = RetryMinigameCommandExtensions::GetRetryMinigameCommand(Commands());
    EXPECT_EQ(RefusalNow(retry), "Lives are missing: Not enough lives");
    EXPECT_THROW(retry.Execute(), CommandCantExecuteException);
    EXPECT_EQ(PlayingName(), "Plain") << "the level it would replace still plays";

    // Without a playing level there is nothing to retry.
    EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Commands());
    // There are still no lives at this point, yet the reason is the missing level: that check
    // comes before the one for lives.
    EXPECT_EQ(RefusalNow(retry), EndMinigameCommand::NoLevelPlayingMessage);
}

// Minimal container that shares ownership of its level. The pointer it hands out is borrowed and
// stays valid only as long as something still owns the level.
class FakeLevelContainer final : public AbstractMinigameModelContainer {
public:
    explicit FakeLevelContainer(std::shared_ptr<IMiniGameLevelData> level) : _level(std::move(level)) {}
    const IMiniGameLevelData* LevelDataInterface() const override { return _level.get(); }

private:
    std::shared_ptr<IMiniGameLevelData> _level;
};

// The playing entry and the container are put in place by hand, without a start, so the end can be
// tried for games that this fixture could not start.
TEST_F(LevelStartTest, TheEndDropsTheLevelContainerOnlyOfTheGamesThatOwnOne) {
    Start();
    for (M game : {M::ColumnSort, M::LiquidSort, M::TripleMatch}) {
        SCOPED_TRACE(MiniGameTypeName(game));
        auto level = std::make_shared<OtherLevel>(game);
        containers->SetContainer(std::make_shared<FakeLevelContainer>(level));
        MinigameLevelEntryData entry;
        entry.LevelData = level;
        Levels().CurrentlyPlayingSequenceEntry = entry;
        EndMinigameCommandExtensions::ExecuteEndMinigameCommand(Commands());
        EXPECT_FALSE(Levels().CurrentlyPlayingSequenceEntry.has_value());
        // The container is looked up after the end, so a null result means that the end command
        // destroyed it.
        const bool kept = containers->GetContainer<FakeLevelContainer>() != nullptr;
        EXPECT_EQ(kept, game == M::ColumnSort) << "column sort keeps no level container of its own";
        // Only the column-sort round leaves its container behind; removing it here lets the next
        // game begin without one.
        if (kept) containers->DestroyContainer<FakeLevelContainer>();
    }
}

TEST_F(LevelStartTest, TheLevelEditorStartFillsCoinsAndBoostersAndLeavesTheProgressionAlone) {
    extraConfigs.push_back({"BoosterCategory", ResourceCategoryConfigConstants::Booster.ToString(), "ResourceCategoryConfig",
                            json::object()});
    // Edits the queued resource in place before Start(), giving the booster the category that
    // marks it as one. UniqueAvatar is left without it and so must stay at 0.
    for (auto& [id, fields] : resources)
        if (id == Booster) fields["Categories"] = {ResourceCategoryConfigConstants::Booster.ToString()};
    Start();
    // Fetches the first level straight from the named sequence, so the later checks on attempts
    // and lives concern the editor start alone.
    auto level = Service<JsonConfigService>().GetLevelData(0, Service<JsonConfigService>().GetNamedLevelSequence(
                                                                 "ColumnSortLevelsSequence"), 0);
    ASSERT_NE(level, nullptr);
    StartLevelEditorMinigameCommandExtensions::ExecuteStartLevelEditorMinigameCommand(Commands(), level);
    EXPECT_EQ(PlayingName(), "Plain");
    EXPECT_EQ(Amount(ResourceConfigConstants::Coins), StartLevelEditorMinigameCommand::LevelEditorCoinAmount);
    EXPECT_EQ(Amount(SerializableGuid(Booster)), StartLevelEditorMinigameCommand::LevelEditorBoosterAmount);
    EXPECT_EQ(Amount(SerializableGuid(UniqueAvatar)), 0) << "only boosters";
    EXPECT_EQ(Column().AttemptCount, 0);
    EXPECT_EQ(Lives().GetCurrentLives(), 5);
}

}  // namespace
}  // namespace parlor
