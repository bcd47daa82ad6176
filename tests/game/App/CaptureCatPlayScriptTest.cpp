#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/GamesWithoutBoard.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestPaths.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* FixtureLevel = "CaptureCat_0c7c0000-0000-4000-8000-000000000101.json";

// The shipped assets whose capture-cat sequence is `count` copies of the fixture level (a timed
// level of two blocks), each under a GUID of its own.
fs::path AssetsWithFixtureLevels(const fs::path& dir, int count) {
    const fs::path assets = dir / "assets";
    fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
    parlor::test::ShowGamesWithoutBoard(assets);
    const fs::path folder = assets / "StreamingAssets/Configs/CaptureCat";
    fs::create_directories(folder);
    nlohmann::json level = nlohmann::json::parse(std::ifstream(fs::path(PARLOR_TEST_FIXTURES) / "Levels/CaptureCat" / FixtureLevel));
    nlohmann::json sequence = {{"sequence_name", "CaptureCatLevelsSequence"}, {"loop_from_level", 1}, {"levels", nlohmann::json::array()}};
    for (int i = 1; i <= count; ++i) {
        const std::string uuid = "0c7c0000-0000-4000-8000-" + std::string(9, '0') + std::to_string(100 + i);
        level["uuid"] = uuid;
        std::ofstream(folder / ("CaptureCat_" + uuid + ".json")) << level.dump(2);
        sequence["levels"].push_back({{"difficulty", "normal"}, {"mini_game_type", "capture_cat"}, {"skip_reward", false}, {"uuid", uuid}});
    }
    std::ofstream(assets / "StreamingAssets/Configs/Sequences/CaptureCatLevelsSequence.json") << sequence.dump(2);
    return assets;
}

// The shipped assets, with the games that have no board of their own yet shown.
fs::path CaptureCatShippedAssets(const fs::path& dir) {
    const fs::path assets = dir / "assets";
    fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
    parlor::test::ShowGamesWithoutBoard(assets);
    return assets;
}

// The save, with capture cat moved to `levelIndex` when one is given.
parlor::test::CommandRun RunScript(const fs::path& dir, const fs::path& assets, const std::string& save, const std::string& name,
                                   int levelIndex = -1) {
    parlor::test::InstallPlayScriptSave(save, dir / "data");
    if (levelIndex >= 0) parlor::test::SetSavedLevelIndex(dir / "data", 7, levelIndex);
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + name;
    return parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --assets '" + assets.string() + "' --data-dir '" +
                               (dir / "data").string() + "' --script '" + script + "'");
}

// The executable, headless: from the grid's capture-cat card through its start pop-up into the
// level, back out through the quit question, and in again, as leaving dropped the level's state.
TEST(CaptureCatPlayScriptTest, TheCardStartsTheLevelAndLeavingLetsItStartAgain) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-capture-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const parlor::test::CommandRun run = RunScript(dir, AssetsWithFixtureLevels(dir, 1), "capture_cat_unlocked.json", "capture_cat_start.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("capture_cat_start.play passed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "capture_cat_level.png"));
    fs::remove_all(dir);
}

// The shipped sequence, as the game serves it: its first level (the onboarding's) starts from
// the card and is won by drags by id in the onboarding's order; the win's reward is claimed.
TEST(CaptureCatPlayScriptTest, TheShippedFirstLevelStartsFromTheCardAndIsWonByDrags) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-capture-shipped-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const parlor::test::CommandRun run = RunScript(dir, CaptureCatShippedAssets(dir), "capture_cat_unlocked.json", "capture_cat_shipped_start.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("capture_cat_shipped_start.play passed"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[GameLevelProvider]"), std::string::npos) << run.output;
    for (const char* shot : {"capture_cat_first_level.png", "capture_cat_onboarding.png", "capture_cat_mid_capture.png", "capture_cat_win.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
    // The win reports the time it left; every drag is reported.
    int drags = 0, wins = 0;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
        const std::string line = event.dump();
        drags += event.value("name", "") == "GameElementDragged";
        if (parlor::test::IsLevelReport(event, "complete")) {
            ++wins;
            EXPECT_NE(line.find("time_remaining_seconds"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(drags, 7);
    fs::remove_all(dir);
}

// The fixture level's clock waits for the first touch; run out, it loses the level into the play-on.
TEST(CaptureCatPlayScriptTest, ATimedLevelsClockRunsOutAfterTheFirstTouchIntoThePlayOn) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-capture-time-out-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const parlor::test::CommandRun run = RunScript(dir, AssetsWithFixtureLevels(dir, 1), "capture_cat_unlocked.json", "capture_cat_time_out.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("capture_cat_time_out.play passed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "capture_cat_out_of_time.png"));
    fs::remove_all(dir);
}

// At the sixth level the HUD's magnet, once the clock runs, picks a block tapped by id and pulls
// its cat in: the block, filled, leaves the board.
TEST(CaptureCatPlayScriptTest, TheMagnetFromTheHudPicksABlockByIdAndFillsIt) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-capture-magnet-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const parlor::test::CommandRun run = RunScript(dir, AssetsWithFixtureLevels(dir, 6), "capture_cat_sixth_level.json", "capture_cat_boosters.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("capture_cat_boosters.play passed"), std::string::npos) << run.output;
    for (const char* shot : {"capture_cat_magnet_pick.png", "capture_cat_magnet_pulling.png", "capture_cat_magnet_done.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
    fs::remove_all(dir);
}

// At the tenth shipped level, the first with a cat box, the HUD's balloon, once the clock runs,
// lifts the box's front cat tapped by id into its block; the level is still won by drags, and
// the balloon's free use is spent.
TEST(CaptureCatPlayScriptTest, TheBalloonFromTheHudLiftsABoxsFrontCatByIdAndTheLevelIsStillWon) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-capture-balloon-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const parlor::test::CommandRun run = RunScript(dir, CaptureCatShippedAssets(dir), "capture_cat_unlocked.json", "capture_cat_balloon.play", 9);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("capture_cat_balloon.play passed"), std::string::npos) << run.output;
    for (const char* shot : {"capture_cat_balloon_pick.png", "capture_cat_balloon_flight.png", "capture_cat_balloon_done.png", "capture_cat_balloon_win.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
    int wins = 0;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) wins += parlor::test::IsLevelReport(event, "complete");
    EXPECT_EQ(wins, 1);
    const nlohmann::json prefs = nlohmann::json::parse(std::ifstream(dir / "data" / "prefs.json"));
    const nlohmann::json meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    EXPECT_EQ(meta["BoosterModel"]["BoosterUsageDict"].value("8df7603eb27684d15bdac60b9b7cc53e", 0), 1) << meta["BoosterModel"];
    fs::remove_all(dir);
}

// At the sixth level the HUD's time freeze, tapped before any block is touched, applies nothing:
// no booster is reported and the save keeps its free use and its stock.
TEST(CaptureCatPlayScriptTest, ATimeFreezeBeforeTheFirstTouchCostsNothing) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-capture-freeze-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const parlor::test::CommandRun run =
        RunScript(dir, AssetsWithFixtureLevels(dir, 6), "capture_cat_sixth_level.json", "capture_cat_time_freeze_refused.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("capture_cat_time_freeze_refused.play passed"), std::string::npos) << run.output;
    int starts = 0;
    for (const nlohmann::json& journalLine : ::parlor::test::JournalLines(dir / "data")) {
        const std::string name = journalLine.value("name", "");
        EXPECT_NE(name, "booster:activated") << journalLine.dump();
        starts += parlor::test::IsLevelReport(journalLine, "start");
    }
    EXPECT_EQ(starts, 1);
    const nlohmann::json prefs = nlohmann::json::parse(std::ifstream(dir / "data" / "prefs.json"));
    const nlohmann::json meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    EXPECT_TRUE(meta["BoosterModel"]["FreeBoosterUsageDict"].empty()) << meta["BoosterModel"];
    EXPECT_TRUE(meta["BoosterModel"]["BoosterUsageDict"].empty()) << meta["BoosterModel"];
    fs::remove_all(dir);
}

// The shipped first level in a window under a virtual display: the script's taps and drags reach
// the game as the window's mouse events, from the card through the onboarding to the win.
TEST(CaptureCatPlayScriptTest, InAWindowTheMouseWinsTheShippedFirstLevel) {
    if (parlor::test::Shell("command -v xvfb-run").status != 0) GTEST_SKIP() << "xvfb-run is not installed: no window to play in";
    const fs::path dir = fs::temp_directory_path() / ("parlor-capture-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    parlor::test::InstallPlayScriptSave("capture_cat_unlocked.json", dir / "data");
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/capture_cat_shipped_start.play";
    const parlor::test::CommandRun run = parlor::test::RunInVirtualWindow(dir.string(), (dir / "data").string(), script);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("capture_cat_shipped_start.play passed"), std::string::npos) << run.output;
    EXPECT_EQ(parlor::test::JournalEvents(dir / "data", "GameElementDragged").size(), 7u) << "every drag came through the mouse";
    EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "complete").size(), 1u);
    fs::remove_all(dir);
}

}  // namespace
