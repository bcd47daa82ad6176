#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

using parlor::test::CommandRun;
using parlor::test::Shell;

// The booted game in a data and working folder of the test's own, removed afterwards.
class DailyGoalsWinAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("parlor-dailygoals-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

// The script waits for the entries by their automation id and taps one: only the daily-goal
// entry widget carries it.
TEST_F(DailyGoalsWinAppTest, AWonLevelsPopUpShowsTheAdvancedGoalsAsDailyGoalEntries) {
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/daily_goals_win_entries.play";
    CommandRun run = Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" + (dir / "data").string() +
                           "' --script '" + script + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("daily_goals_win_entries.play passed"), std::string::npos) << run.output;
    const fs::path shot = dir / "daily_goals_win_entries.png";
    ASSERT_TRUE(fs::exists(shot));
    EXPECT_GT(fs::file_size(shot), 10000u) << "a picture, not a blank frame";
}

}  // namespace
