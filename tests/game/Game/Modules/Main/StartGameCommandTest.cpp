/*
 * Covers starting a new game, refusing a second start, resetting a save and overriding the start
 * config. Most checks read the stored JSON instead of the model, so they also prove that the
 * command saved its result. StartNewGame needs Boot before it, and a further start needs the
 * earlier game cleared away first. The expected numbers come from the fixture's start config and
 * belong together: the stars granted decide which mini-games are unlocked.
 */
#include "Game/Modules/Main/StartGameCommand.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "DevOps/DevelopmentBuild.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/Main/ResetGameCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/Main/UpdateDailyLoginStreakCommand.h"
#include "support/MetaSaveFixture.h"

namespace parlor {
namespace {

using nlohmann::json;

class StartGameCommandTest : public test::MetaSaveTest {
protected:
    // The override is static and would carry over into later tests. Clearing it in the destructor
    // also covers a test that an ASSERT ends early.
    ~StartGameCommandTest() override { DevelopmentBuild::SetOverride(std::nullopt); }

    // Mini-game number -> saved state number, from the stored save.
    static std::map<int, int> States(const json& stored) {
        // Keyed by mini-game number, so a comparison does not depend on the order of the stored
        // sequences.
        std::map<int, int> states;
        for (const auto& entry : stored["LevelProgressionModel"]["LevelSequenceModels"])
            states[entry["MiniGameType"].get<int>()] = entry["SequenceState"].get<int>();
        return states;
    }
};

TEST_F(StartGameCommandTest, ANewSaveCountsEveryMigrationCreatesEveryProgressionAndGrantsTheStart) {
    Boot();
    StartNewGame(7200);

    const json stored = Stored();
    ASSERT_FALSE(stored.is_null()) << "the chain saved the new game";
    // JSON arrays compare in order, so this fixes the sequence of the migrations as well as their
    // names.
    EXPECT_EQ(stored["AppliedMigrations"],
              json({"TemplateMigration", "UseMinigameTypeForProgressionKey",
                    "DisableTutorialCompletionGiftForPostTutorialPlayersMigration", "GrantStarsFromGainedStars",
                    "GrantInitialAvatars"}));
    // The initial choice makes LiquidSort the game being unlocked; the 50 starting stars then
    // unlock it, and only it: ArrowsAway (30) is next and waits for the next grant of stars.
    EXPECT_EQ(States(stored), (std::map<int, int>{{0, 2}, {5, 2}, {1, 2}, {6, 1}}));
    const auto& progression = stored["LevelProgressionModel"];
    // Matches the state map above, where 6 is the one entry in state 1 while the others are in
    // state 2.
    EXPECT_EQ(progression["UnlockingMiniGame"], 6);
    EXPECT_TRUE(progression["HasSelectedInitialGameOption"].get<bool>());
    EXPECT_EQ(progression["SelectedInitialGameOptionIndex"], 0);
    // The whole object is compared, so an extra resource fails as well. Stars still stand at 50
    // after unlocking LiquidSort.
    EXPECT_EQ(stored["InventoryModel"]["Resources"],
              json({{Coins, 100}, {Stars, 50}, {AvatarA, 1}}));
    EXPECT_EQ(stored["PersonalEventsModel"]["UtcOffsetSeconds"], 7200);
    EXPECT_TRUE(stored["LivesModel"]["IsTutorialCompletionGiftAvailable"].get<bool>());
}

TEST_F(StartGameCommandTest, TheInitialChoiceIsMadeAtOnceOnlyWhenNoneIsOffered) {
    struct Case {
        int selectionCount;
        bool selected;
    };
    Boot();
    for (const Case& c : {Case{0, true}, Case{3, false}}) {
        SCOPED_TRACE(c.selectionCount);
        // Clears the previous case's game, because a start is refused while one exists. The
        // selection count is then set before StartNewGame, which reads it.
        containers->DestroyAllContainers();
        Service<LevelProgressionDataProvider>().GetMinigameCollectionConfig()->InitialMinigameSelectionCount =
            c.selectionCount;
        StartNewGame();
        EXPECT_EQ(Stored()["LevelProgressionModel"]["HasSelectedInitialGameOption"].get<bool>(), c.selected);
    }
}

TEST_F(StartGameCommandTest, AnExistingSaveRefusesASecondStartLoadedOrOnlyStored) {
    Boot();
    StartNewGame();
    auto& again = StartGameCommandExtensions::GetStartGameCommand(
        Commands(), configService->GetConfigSingleton<StartGameConfig>(), 3600);
    EXPECT_EQ(Refusal(again), "Game already started.");

    // Copied before the containers are destroyed, so that the same save can be put back without
    // being loaded.
    const json stored = Stored();
    containers->DestroyAllContainers();
    Store(stored);  // as after a restart: stored, not loaded yet
    auto& afterRestart = StartGameCommandExtensions::GetStartGameCommand(
        Commands(), configService->GetConfigSingleton<StartGameConfig>(), 0);
    EXPECT_EQ(Refusal(afterRestart), "Game already started.");
    // Execute repeats the check that CanExecute makes and throws on a refusal. The comparison
    // below shows that nothing was written first.
    EXPECT_THROW(afterRestart.Execute(), CommandCantExecuteException);
    EXPECT_EQ(Stored(), stored);
}

TEST_F(StartGameCommandTest, ResetReplacesTheSaveInADevelopmentBuildOnlyAndKeepsTheUtcOffset) {
    Boot();
    // An offset of -18000 seconds is five hours behind UTC. Being different from 0, it shows
    // whether the reset carried it over or fell back to a default.
    StartNewGame(-18000);
    UpdateDailyLoginStreakCommandExtensions::ExecuteUpdateDailyLoginStreakCommand(Commands());
    const json before = Stored();
    // The login time marks the old save: it must be set here for the 0 after the reset to prove
    // that the save was replaced.
    ASSERT_NE(before["DailyLoginModel"]["LastLoginTime"]["ticks_since_epoch"], 0);

    DevelopmentBuild::SetOverride(false);
    auto& reset = ResetGameCommandExtensions::GetResetGameCommand(Commands());
    EXPECT_EQ(Refusal(reset), "Can't reset in release build.");
    EXPECT_THROW(reset.Execute(), CommandCantExecuteException);
    EXPECT_EQ(Stored(), before);

    // The same command object is used again. It was refused a moment ago and is now allowed, so
    // the build type is read at each check and not when the command is fetched.
    DevelopmentBuild::SetOverride(true);
    std::shared_ptr<const ResetGameCommand::Status> status;
    ASSERT_TRUE(reset.CanExecute(status, true)) << status->ReasonMessage;
    reset.Execute();
    const json after = Stored();
    EXPECT_EQ(after["DailyLoginModel"]["LastLoginTime"]["ticks_since_epoch"], 0) << "a new save";
    EXPECT_EQ(after["PersonalEventsModel"]["UtcOffsetSeconds"], -18000);
    // The new save again counts all five migrations as applied, as any new game does.
    EXPECT_EQ(after["AppliedMigrations"].size(), 5u);
    EXPECT_EQ(after["InventoryModel"]["Resources"][Coins], 100) << "granted once, not added to the old grant";
}

TEST_F(StartGameCommandTest, OverridesReplaceTheSwitchesButNotTheStartingResources) {
    Boot();
    // A reference to the service's own config, so the overrides below change it in place.
    auto& config = *configService->GetConfigSingleton<StartGameConfig>();
    EXPECT_FALSE(config.ShowPlayerProfile);
    EXPECT_EQ(config.FreeEndlessLifeGiftInSeconds, 1800);
    EXPECT_TRUE(config.IsWinLevelAdRewardEnabled);

    config.ApplyOverrides(json{{"UseNewRewardScreen", true}});
    EXPECT_FALSE(config.ShowPlayerProfile) << "an absent key leaves its field alone";
    // Overrides add up: UseNewRewardScreen is not named here and stays true from the first call.
    // The empty StartResources array is ignored, so the count below is still 3.
    config.ApplyOverrides(json{{"ShowPlayerProfile", true},
                               {"TutorialCompletionGiftInSeconds", 60},
                               {"ConfigOverride", "0123456789abcdef0123456789abcdef"},
                               {"StartResources", json::array()}});
    EXPECT_TRUE(config.ShowPlayerProfile);
    EXPECT_TRUE(config.UseNewRewardScreen);
    EXPECT_EQ(config.TutorialCompletionGiftInSeconds, 60);
    EXPECT_EQ(config.ConfigOverride.ToStringId(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(config.StartResources.Count(), 3u);

    // The text "yes" is not accepted as a boolean. The call throws, and the field keeps the true
    // set by the earlier override.
    EXPECT_THROW(config.ApplyOverrides(json{{"ShowPlayerProfile", "yes"}}), std::invalid_argument);
    EXPECT_TRUE(config.ShowPlayerProfile) << "a bad element changes nothing";
}

}  // namespace
}  // namespace parlor
