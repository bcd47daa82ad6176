/*
 * Runs the game executable as a separate process on scripted sessions, then judges each run from
 * outside by its exit status, its output, the screenshots it left and the analytics journal it
 * wrote. Each test gets a fresh folder that serves as the process's working directory, with the
 * save data in `data` beneath it. A test that needs particular progress installs its save there
 * before the run, and the journal is read after the run has returned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/AnalyticsJournal.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestFolder.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, over the shipped assets, whose start config ships the new reward
// screen: a won level's reward popup claims and goes on to the next level, and a win that
// unlocks a game takes try-new into it.
class WinRewardPlayScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = parlor::test::FreshTestFolder("parlor-winreward");
        fs::create_directories(dir / "data");
        std::ifstream in(fs::path(PARLOR_ASSETS_DIR) / "Configs" / "StartGameConfig.json");
        const nlohmann::json start = nlohmann::json::parse(in);
        // A fatal failure in SetUp keeps gtest from running the test body, so a config with the
        // switch off is reported here and not as a puzzling list of missing screenshots. A config
        // without the key throws in `at`.
        ASSERT_TRUE(start.at("UseNewRewardScreen").get<bool>()) << "the shipped game shows the new reward screen";
    }
    void TearDown() override { fs::remove_all(dir); }

    parlor::test::CommandRun Play(const std::string& script) {
        const std::string path = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + script;
        // The cd makes `dir` the process's working directory, which is where ExpectScreenshot
        // looks. The single quotes keep a path with spaces in one piece.
        return parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                   (dir / "data").string() + "' --script '" + path + "'");
    }
    std::vector<nlohmann::json> Actions() {
        std::vector<nlohmann::json> actions;
        for (nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
            // The default lets a journal line without a name pass by instead of throwing. Journal
            // order is kept, so actions[0] is the earliest action.
            if (event.value("name", "") == "level_result:action_taken") actions.push_back(event["fields"]);
        }
        return actions;
    }
    void ExpectScreenshot(const char* name) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
        // EXPECT does not stop the function, and file_size throws for a missing file, so the size
        // is asked only when the file is there.
        if (fs::exists(dir / name)) {
            EXPECT_GT(fs::file_size(dir / name), 1000u) << name;
        }
    }

    fs::path dir;
};

TEST_F(WinRewardPlayScriptTest, AWonLevelsRewardsAreClaimedAndNextPlaysTheSecondLevel) {
    const parlor::test::CommandRun run = Play("win_reward_next_level.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("win_reward_next_level.play passed"), std::string::npos) << run.output;
    for (const char* shot : {"win_reward_reveal.png", "win_reward_claim.png", "win_reward_choice.png"}) ExpectScreenshot(shot);
    const auto actions = Actions();
    // Must stay an ASSERT: the next lines index actions[0], which an empty list does not have.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].value("outcome", ""), "win");
    EXPECT_EQ(actions[0].value("action", ""), "nextLevel");
}

TEST_F(WinRewardPlayScriptTest, TheWinThatUnlocksLiquidSortTakesTryNewIntoIt) {
    // The save has to be in the data folder before Play, since the process is started and finished
    // inside that one call.
    parlor::test::InstallPlayScriptSave("liquid_sort_one_star_short.json", dir / "data");
    const parlor::test::CommandRun run = Play("win_reward_try_new.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("win_reward_try_new.play passed"), std::string::npos) << run.output;
    ExpectScreenshot("win_reward_unlock_choice.png");
    const auto actions = Actions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].value("action", ""), "newMode");
    EXPECT_EQ(actions[0].value("unlocking_game_id", ""), "LiquidSort");
}

// The unlock choice's home button leaves without a level: keep going and try new each start one,
// and a start costs a life.
TEST_F(WinRewardPlayScriptTest, TheUnlockChoiceGoesHomeWithoutStartingALevel) {
    parlor::test::InstallPlayScriptSave("liquid_sort_one_star_short.json", dir / "data");
    const parlor::test::CommandRun run = Play("win_reward_unlock_home.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("win_reward_unlock_home.play passed"), std::string::npos) << run.output;
    EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "start").size(), 1u) << "the won level only";
    const auto actions = Actions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].value("action", ""), "home");
}

}  // namespace
