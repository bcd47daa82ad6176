/*
 * Tests when the rate-us prompt may be shown. StartGame registers a config and starts a new game;
 * Gate then writes win totals straight into the model and returns the command's refusal, or an
 * empty string when it may run. The refusals have an order: the config switch, an earlier native
 * review, the total of wins, then the level index. Execute records the showing in the model and
 * the save, and from then on a higher total is required.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/RateUs/RateUsConfig.h"
#include "Game/Modules/RateUs/ShowRateUsCommand.h"
#include "support/MetaSaveFixture.h"

namespace parlor {
namespace {

constexpr const char* RateUsConfigId = "2a2a2a2a2a2a2a2a2a2a2a2a2a2a2a2a";

class ShowRateUsCommandTest : public test::MetaSaveTest {
protected:
    void StartGame(nlohmann::json config = nlohmann::json::object()) {
        // The config has to be in the list before Boot. Keys absent from it keep their defaults,
        // so an empty object gives the 35 wins, level index 7 and 125 wins that the tests expect.
        extraConfigs.push_back({"RateUs", RateUsConfigId, "RateUsConfig", std::move(config), true});
        Boot();
        StartNewGame();
        Meta()->LevelProgressionModel.CurrentlyPlayingMiniGameType = MiniGameType::ColumnSort;
        // Gate dereferences the result of this Find without a check, so the entry must exist once
        // the game has started.
        ASSERT_NE(Meta()->LevelProgressionModel.Find(MiniGameType::ColumnSort), nullptr);
    }
    // The state after a win, then the gate's answer, checked afresh.
    std::string Gate(int totalWon, int levelIndex) {
        Meta()->LevelProgressionModel.TotalLevelsWon = totalWon;
        Meta()->LevelProgressionModel.Find(MiniGameType::ColumnSort)->CurrentLevelIndex = levelIndex;
        std::shared_ptr<const ShowRateUsCommand::Status> status;
        return Command().CanExecute(status, true) ? std::string() : status->ReasonMessage;
    }
    ShowRateUsCommand& Command() { return ShowRateUsCommandExtensions::GetShowRateUsCommand(Commands()); }
    RateUsModel& Model() { return Meta()->RateUsModel; }
};

// Both thresholds are inclusive: 35 wins at index 7 pass, index 6 does not. With 0 wins at index 0
// both conditions fail and the message about the total is the one reported.
TEST_F(ShowRateUsCommandTest, TheFirstShowingWaitsForEnoughWinsAndAFarEnoughLevel) {
    StartGame();
    struct Case {
        int won, index;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {34, 20, "Total levels played 34 < required 35"},
        {0, 0, "Total levels played 0 < required 35"},
        {35, 6, ShowRateUsCommand::LevelIndexTooLowMessage},
        {35, 7, ""},
        {200, 7, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Gate(c.won, c.index), c.reason) << c.won << " won, index " << c.index;
}

TEST_F(ShowRateUsCommandTest, AfterAShowingTheTotalMustReachTheReShowThresholdThenEveryWinShowsIt) {
    StartGame();
    ASSERT_EQ(Gate(40, 9), "");
    Command().Execute();
    EXPECT_TRUE(Model().HasBeenShown);
    EXPECT_EQ(Model().ShowCount, 1);
    EXPECT_EQ(Stored()["RateUsModel"]["ShowCount"], 1) << "a showing is saved";

    EXPECT_EQ(Gate(60, 9), "Total levels played 60 < required 125");
    EXPECT_EQ(Gate(124, 9), "Total levels played 124 < required 125");
    // The 125 is a lifetime total, not a distance from the last showing, so 125, 126 and 127 each
    // pass. With the showing at 40 wins that makes a ShowCount of 4.
    for (int won = 125; won < 128; ++won) {
        ASSERT_EQ(Gate(won, 9), "") << won;
        Command().Execute();
    }
    EXPECT_EQ(Model().ShowCount, 4);
}

TEST_F(ShowRateUsCommandTest, AFiveStarRatingOrTheSwitchSuppressItWhateverTheTotals) {
    StartGame();
    Model().NativeShown = true;
    EXPECT_EQ(Gate(500, 50), ShowRateUsCommand::NativeShownMessage);
    EXPECT_EQ(std::string(ShowRateUsCommand::NativeShownMessage), "Native review already shown \u2014 permanently suppressed");

    configService->GetConfigSingleton<RateUsConfig>()->ApplyOverrides({{"IsEnabled", false}});
    EXPECT_EQ(Gate(500, 50), ShowRateUsCommand::DisabledMessage) << "the switch is checked first";
}

TEST_F(ShowRateUsCommandTest, RemoteKeysMoveTheThresholds) {
    StartGame({{"MinLevelsWon", 3}, {"MinLevelInProgression", 1}});
    EXPECT_EQ(Gate(3, 1), "");
    configService->GetConfigSingleton<RateUsConfig>()->ApplyOverrides(
        {{"MinLevelsWon", 10}, {"MinLevelInProgression", 2}, {"ReShowMinLevelsWon", 11}});
    EXPECT_EQ(Gate(9, 2), "Total levels played 9 < required 10");
    EXPECT_EQ(Gate(10, 1), ShowRateUsCommand::LevelIndexTooLowMessage);
    // The flag alone selects the re-show threshold: 10 wins at index 2 would satisfy the
    // first-time limits, yet 11 are now required.
    Model().HasBeenShown = true;
    EXPECT_EQ(Gate(10, 2), "Total levels played 10 < required 11");
}

}  // namespace
}  // namespace parlor
