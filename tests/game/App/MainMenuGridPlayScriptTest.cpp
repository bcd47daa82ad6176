#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/AnalyticsJournal.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, from the save of a player with nine table-sort wins: column sort's
// card on the main menu's grid, its start pop-up, the first level won and home again, where the
// card reads "Level 2" and the won star flies into the next-game bar; pictures of the grid, the
// pop-up, the grid after the win and once the star has landed.
TEST(MainMenuGridPlayScriptTest, ColumnSortsCardStartsItsLevelThroughTheStartPopUpAndShowsTheNextLevelAfterTheWin) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-menu-grid-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    parlor::test::InstallPlayScriptSave("table_sort_nine_won.json", dir / "data");
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/main_menu_column_sort_card.play";
    parlor::test::CommandRun run = parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                                       (dir / "data").string() + "' --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("main_menu_column_sort_card.play passed"), std::string::npos) << run.output;
    for (const char* picture :
         {"main_menu_grid.png", "main_menu_start_popup.png", "main_menu_after_win.png", "main_menu_star_unlocked.png"}) {
        EXPECT_TRUE(fs::exists(dir / picture)) << picture;
        if (fs::exists(dir / picture)) {
            EXPECT_GT(fs::file_size(dir / picture), 1000u) << picture;
        }
    }

    int selected = 0, completed = 0;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
        const std::string name = event.value("name", "");
        completed += parlor::test::IsLevelReport(event, "complete");
        if (name != "MinigameSelected") continue;
        ++selected;
        EXPECT_EQ(event["record"].value("gameplay", ""), "column_sort");
        EXPECT_EQ(event["record"].value("available_count", 0), 3);
    }
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(completed, 1);
    std::ifstream prefsFile(dir / "data" / "prefs.json");
    const nlohmann::json prefs = nlohmann::json::parse(prefsFile);
    const nlohmann::json meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    for (const nlohmann::json& sequence : meta["LevelProgressionModel"]["LevelSequenceModels"])
        if (sequence["MiniGameType"] == 1) {
            EXPECT_EQ(sequence.value("CurrentLevelIndex", -1), 1);
        }
    fs::remove_all(dir);
}

// A drag scrolls the grid to its last row, where a locked card's tap floats its hint.
TEST(MainMenuGridPlayScriptTest, ADragScrollsTheGridToItsLastRow) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-menu-scroll-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    parlor::test::InstallPlayScriptSave("table_sort_nine_won.json", dir / "data");
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/main_menu_grid_scroll.play";
    parlor::test::CommandRun run = parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                                       (dir / "data").string() + "' --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir / "main_menu_grid_scrolled.png"));
    fs::remove_all(dir);
}

}  // namespace
