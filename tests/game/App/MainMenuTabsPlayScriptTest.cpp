#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestPaths.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, over the shipped assets (the star-gallery tab and the menu's progress
// animation ship switched on): every tab of the bottom bar is visited by taps, each with its
// picture, and each switch is reported from the tab before it.
TEST(MainMenuTabsPlayScriptTest, EveryTabOfTheBottomBarIsVisitedAndPictured) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-menu-tabs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    parlor::test::InstallPlayScriptSave("table_sort_nine_won.json", dir / "data");

    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/main_menu_tabs.play";
    parlor::test::CommandRun run =
        parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" + (dir / "data").string() +
                            "' --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("main_menu_tabs.play passed"), std::string::npos) << run.output;
    for (const char* picture :
         {"tab_main.png", "tab_shop.png", "tab_daily_goals.png", "tab_star_gallery.png", "tab_coming_soon.png", "tab_main_again.png"}) {
        EXPECT_TRUE(fs::exists(dir / picture)) << picture;
        if (fs::exists(dir / picture)) {
            EXPECT_GT(fs::file_size(dir / picture), 1000u) << picture;
        }
    }

    std::vector<std::string> switches;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
        if (event.value("name", "") != "MainMenuInteracted") continue;
        const nlohmann::json& record = event["record"];
        switches.push_back(record.value("from_tab", "-") + ">" + record.value("to_tab", ""));
    }
    EXPECT_EQ(switches, (std::vector<std::string>{"->Main", "Main>Shop", "Shop>DailyGoals", "DailyGoals>StarGallery", "StarGallery>Main"}))
        << "coming soon never becomes the current tab";
    fs::remove_all(dir);
}

}  // namespace
