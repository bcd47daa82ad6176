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

// The executable, headless, on the save of a player who has unlocked liquid sort, plays its first
// shipped level from its card and its start pop-up to its win by taps on the bottles, with pictures before, during the first pour and after,
// goes on to the second level from the win pop-up (pictured during its sequence and at rest),
// then loses the sixth.
TEST(LiquidSortPlayScriptTest, TheFirstShippedLevelIsWonByTapsAndTheSixthLostThroughThePlayOnOffer) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-liquid-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    parlor::test::InstallPlayScriptSave("liquid_sort_unlocked.json", dir / "data");
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/liquid_sort_first_level.play";
    parlor::test::CommandRun run = parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                                       (dir / "data").string() + "' --script '" + script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("liquid_sort_first_level.play passed"), std::string::npos) << run.output;
    for (const char* picture : {"liquid_sort_before.png", "liquid_sort_mid_pour.png", "liquid_sort_after.png",
                                "liquid_sort_win_sequence.png", "liquid_sort_win.png", "liquid_sort_second.png"}) {
        EXPECT_TRUE(fs::exists(dir / picture)) << picture;
        if (fs::exists(dir / picture)) {
            EXPECT_GT(fs::file_size(dir / picture), 1000u) << picture;
        }
    }

    const fs::path data = dir / "data";
    const auto starts = parlor::test::JournalLevelReports(data, "start");
    EXPECT_EQ(parlor::test::JournalLevelEndTotal(data, "numberOfItemClicks"), 4);
    EXPECT_EQ(parlor::test::JournalLevelEndTotal(data, "numberOfMoves"), 2);
    EXPECT_EQ(parlor::test::JournalEvents(data, "GameElementTouched").size(), 4u);
    ASSERT_EQ(starts.size(), 2u) << "the win pop-up's next button started the second level";
    EXPECT_EQ(parlor::test::JournalLevelReports(data, "complete").size(), 1u);
    const std::string startLine = starts.back().dump();
    EXPECT_NE(startLine.find("\"liquidSortTotalRods\""), std::string::npos) << startLine;

    // Then the sixth level, lost in five pours: the play-on offer declined, the lose pop-up home.
    const fs::path prefsPath = dir / "data" / "prefs.json";
    nlohmann::json prefs = nlohmann::json::parse(std::ifstream(prefsPath));
    nlohmann::json meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    for (nlohmann::json& sequence : meta["LevelProgressionModel"]["LevelSequenceModels"])
        if (sequence["MiniGameType"] == 5) sequence["CurrentLevelIndex"] = 5;
    prefs["entries"]["Container_GameMetaModelContainer"]["v"] = meta.dump();
    fs::remove(dir / "data" / "prefs.json.bak");
    std::ofstream(prefsPath) << prefs.dump();
    const std::string lose = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/liquid_sort_lose.play";
    run = parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" + (dir / "data").string() +
                              "' --script '" + lose + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("liquid_sort_lose.play passed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "liquid_sort_lose.png"));
    EXPECT_TRUE(fs::exists(dir / "liquid_sort_lose_popup.png"));
    EXPECT_TRUE(fs::exists(dir / "liquid_sort_retry.png")) << "try again started the level anew";
    fs::remove_all(dir);
}

// The eleventh level, the first with a veil: the veil's explanation opens and closes on its button,
// and the extra-bottle booster, its free use spent, is bought with coins from its button.
TEST(LiquidSortPlayScriptTest, TheFirstVeiledLevelExplainsTheVeilAndABoosterIsBoughtWithCoins) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-liquid-veil-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    parlor::test::InstallPlayScriptSave("liquid_sort_unlocked.json", dir / "data");
    const std::string app = std::string("cd '") + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                            (dir / "data").string() + "' --script '" + PARLOR_TEST_FIXTURES + "/PlayScripts/";
    const fs::path prefsPath = dir / "data" / "prefs.json";
    nlohmann::json prefs = nlohmann::json::parse(std::ifstream(prefsPath));
    nlohmann::json meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    for (nlohmann::json& sequence : meta["LevelProgressionModel"]["LevelSequenceModels"])
        if (sequence["MiniGameType"] == 5) sequence["CurrentLevelIndex"] = 10;
    prefs["entries"]["Container_GameMetaModelContainer"]["v"] = meta.dump();
    fs::remove(dir / "data" / "prefs.json.bak");
    std::ofstream(prefsPath) << prefs.dump();

    parlor::test::CommandRun run = parlor::test::Shell(app + "liquid_sort_veil_booster.play'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("liquid_sort_veil_booster.play passed"), std::string::npos) << run.output;
    for (const char* picture : {"liquid_sort_veil_popup.png", "liquid_sort_buy_booster_popup.png", "liquid_sort_booster_bought.png"})
        EXPECT_TRUE(fs::exists(dir / picture)) << picture;

    EXPECT_EQ(parlor::test::JournalEvents(dir / "data", "booster:purchased").size(), 1u);
    EXPECT_EQ(parlor::test::JournalEvents(dir / "data", "booster:activated").size(), 2u) << "the free use and the bought one";

    // Again without coins and without stock: the buy pop-up leads to the shop and buys nothing.
    prefs = nlohmann::json::parse(std::ifstream(prefsPath));
    meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    for (const char* resource : {"49b19bdaf362b4cbd880f352a4c98d7d", "4606d1b41a75c4dff92ea07dd15fdd8e"})  // coins, extra bottle
        meta["InventoryModel"]["Resources"][resource] = 0;
    prefs["entries"]["Container_GameMetaModelContainer"]["v"] = meta.dump();
    fs::remove(dir / "data" / "prefs.json.bak");
    std::ofstream(prefsPath) << prefs.dump();
    run = parlor::test::Shell(app + "liquid_sort_booster_shop.play'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(dir / "liquid_sort_shop_popup.png"));
    fs::remove_all(dir);
}

// The same first level in a window under a virtual display: the script's taps reach the game as
// the window's mouse events, from the game's card and its start pop-up to the win and back to the menu.
TEST(LiquidSortPlayScriptTest, InAWindowTheMouseWinsTheFirstLevelAndComesBackToTheMainMenu) {
    if (parlor::test::Shell("command -v xvfb-run").status != 0) GTEST_SKIP() << "xvfb-run is not installed: no window to play in";
    const fs::path dir = fs::temp_directory_path() / ("parlor-liquid-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    parlor::test::InstallPlayScriptSave("liquid_sort_unlocked.json", dir / "data");
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/liquid_sort_first_level.play";
    parlor::test::CommandRun run = parlor::test::RunInVirtualWindow(dir.string(), (dir / "data").string(), script);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("liquid_sort_first_level.play passed"), std::string::npos) << run.output;
    EXPECT_EQ(parlor::test::JournalEvents(dir / "data", "GameElementTouched").size(), 4u) << "every tap on a bottle came through the mouse";
    EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "complete").size(), 1u);
    fs::remove_all(dir);
}

}  // namespace
