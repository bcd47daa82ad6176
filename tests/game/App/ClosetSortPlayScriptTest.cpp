#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/AnalyticsJournal.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestPaths.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, on the save of a player who has unlocked closet sort, plays its first
// shipped level from its card on the main menu's grid and its start pop-up to its win by taps on the cells (the tap made during the move's animations is not
// counted), then the win pop-up's next button into the second level, quit to the menu.
TEST(ClosetSortPlayScriptTest, TheFirstShippedLevelIsPlayedFromTheMenuToItsWin) {
    const fs::path data = fs::temp_directory_path() / ("parlor-closet-" + std::to_string(::getpid()));
    fs::remove_all(data);
    parlor::test::InstallPlayScriptSave("closet_sort_unlocked.json", data);
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/closet_sort_first_level.play";
    parlor::test::CommandRun run = parlor::test::Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                                       data.string() + "' --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("closet_sort_first_level.play passed (31 steps)"), std::string::npos) << run.output;

    EXPECT_EQ(parlor::test::JournalLevelEndTotal(data, "numberOfItemClicks"), 4);
    EXPECT_EQ(parlor::test::JournalLevelEndTotal(data, "numberOfMoves"), 2);
    EXPECT_EQ(parlor::test::JournalEvents(data, "GameElementTouched").size(), 4u);
    EXPECT_EQ(parlor::test::JournalLevelReports(data, "complete").size(), 1u);
    fs::remove_all(data);
}

}  // namespace
