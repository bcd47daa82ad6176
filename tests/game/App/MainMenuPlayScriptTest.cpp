/*
 * Boots the game headless with a short script and checks by exit status, output and journal that
 * the main menu opened exactly once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/Shell.h"
#include "support/TestPaths.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

TEST(MainMenuPlayScriptTest, TheGameBootsToTheMainMenuScreenAndJournalsItsOpening) {
    const fs::path data = fs::temp_directory_path() / ("parlor-menu-" + std::to_string(::getpid()));
    // A folder left under a reused process id could add its old openings to the count.
    fs::remove_all(data);
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/reach_main_menu.play";
    parlor::test::CommandRun run = parlor::test::Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                                       data.string() + "' --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    // The step count is matched too, so a step added to the script changes this text.
    EXPECT_NE(run.output.find("reach_main_menu.play passed (3 steps)"), std::string::npos) << run.output;

    int opened = 0;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(data)) {
        // The name is tested first: on a const event, looking up a missing "record" is undefined.
        if (event.value("name", "") == "ScreenOpened" && event["record"].value("screen_id", "") == "MainMenu") ++opened;
    }
    EXPECT_EQ(opened, 1);
    fs::remove_all(data);
}

}  // namespace
