#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "engine/render/Bitmap.h"
#include "support/AnalyticsJournal.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, over `assets`, from the save arrows_away_unlocked.json (arrows away
// unlocked at its first level) in `dir`, or the save already there, playing the named fixture
// script.
parlor::test::CommandRun RunScript(const fs::path& dir, const fs::path& assets, const std::string& script, bool installSave = true) {
    if (installSave) parlor::test::InstallPlayScriptSave("arrows_away_unlocked.json", dir / "data");
    const std::string path = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + script;
    return parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --assets '" + assets.string() +
                               "' --data-dir '" + (dir / "data").string() + "' --script '" + path + "'");
}

constexpr const char* WallLevel = "a7a00000-0000-4000-8000-000000000101";
// The wall with a clock of three seconds.
constexpr const char* TimedWallLevel = "a7a00000-0000-4000-8000-000000000102";

// A copy of the shipped assets in `dir` whose only arrows-away level is the fixture level `uuid`
// (by default the wall: three arrows pointing right at a fourth that leaves at once).
fs::path FixtureLevelAssets(const fs::path& dir, const std::string& uuid = WallLevel) {
    const fs::path assets = dir / "assets";
    fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
    const std::string level = "ArrowsAway_" + uuid + ".json";
    fs::create_directories(assets / "StreamingAssets/Configs/ArrowsAway");
    fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Levels/ArrowsAway" / level, assets / "StreamingAssets/Configs/ArrowsAway" / level,
                  fs::copy_options::overwrite_existing);
    std::ofstream sequence(assets / "StreamingAssets/Configs/Sequences/ARALevelsSequence.json");
    sequence << R"({"sequence_name": "ARALevelsSequence", "loop_from_level": 1, "levels": [
        {"difficulty": "normal", "mini_game_type": "arrows_away", "skip_reward": false, "uuid": ")" << uuid << R"("}]})";
    return assets;
}

// The executable, headless, over the fixture level: from the grid's arrows-away card through its
// start pop-up into the level, back out through the quit question, and in again, as leaving
// dropped the level's state.
TEST(ArrowsAwayPlayScriptTest, TheCardStartsTheLevelAndLeavingLetsItStartAgain) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-arrows-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path assets = FixtureLevelAssets(dir);
    const parlor::test::CommandRun run = RunScript(dir, assets, "arrows_away_start.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("arrows_away_start.play passed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "arrows_away_level.png"));
    fs::remove_all(dir);
}

// The fixture level played by a player's taps on its lines: a bump, then the four arrows in a
// solving order, and the last one away opens the win pop-up.
TEST(ArrowsAwayPlayScriptTest, TapsOnTheLinesInASolvingOrderWinTheLevel) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-arrows-win-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path assets = FixtureLevelAssets(dir);
    const parlor::test::CommandRun run = RunScript(dir, assets, "arrows_away_win.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("arrows_away_win.play passed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "arrows_away_start.png"));
    EXPECT_TRUE(fs::exists(dir / "arrows_away_bumped.png"));
    EXPECT_TRUE(fs::exists(dir / "arrows_away_win_ripple.png"));
    EXPECT_TRUE(fs::exists(dir / "arrows_away_won.png"));
    // Each tap is reported, and the win with the attempts it left.
    int touches = 0;
    std::string complete;
    for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
        const std::string line = event.dump();
        if (line.find("\"name\":\"GameElementTouched\"") != std::string::npos) ++touches;
        if (parlor::test::IsLevelReport(nlohmann::json::parse(line), "complete")) complete = line;
    }
    EXPECT_EQ(touches, 5);
    EXPECT_NE(complete.find("\"tries_remaining\":2"), std::string::npos) << complete;
    fs::remove_all(dir);
}

// The fixture lost by three blocked taps, and the timed one by its clock after a blocked tap
// started it: each reaches the play-on offer that fits the loss.
TEST(ArrowsAwayPlayScriptTest, ALevelLostByItsAttemptsOrItsClockOffersThePlayOnThatFits) {
    const struct {
        const char* script;
        const char* level;
        const char* shot;
    } cases[] = {
        {"arrows_away_lose.play", WallLevel, "arrows_away_out_of_attempts.png"},
        {"arrows_away_out_of_time.play", TimedWallLevel, "arrows_away_out_of_time.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path dir = fs::temp_directory_path() / ("parlor-arrows-lost-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path assets = FixtureLevelAssets(dir, c.level);
        const parlor::test::CommandRun run = RunScript(dir, assets, c.script);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(std::string(c.script) + " passed"), std::string::npos) << run.output;
        EXPECT_TRUE(fs::exists(dir / c.shot));
        fs::remove_all(dir);
    }
}

// The shipped first level won by taps through its tutorial (whose steps hold the HUD until they
// end), the pinch step ended by taps on arrows under its overlay; a level of the tutorial bundle,
// its win goes straight on to level 2.
TEST(ArrowsAwayPlayScriptTest, TheShippedFirstLevelIsWonThroughItsTutorial) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-arrows-shipped-win-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path assets = dir / "assets";
    fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
    const parlor::test::CommandRun run = RunScript(dir, assets, "arrows_away_shipped_first_level_win.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("arrows_away_shipped_first_level_win.play passed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "arrows_away_pinch_step.png"));
    EXPECT_TRUE(fs::exists(dir / "arrows_away_level_2.png"));
    fs::remove_all(dir);
}

// The timed wall lost by three blocked taps, its offer to restore the attempts taken with the
// save's coins: the mistake colours are gone three frames on, the clock runs on from where the
// offer held it (to its end, which brings the time's offer), and a tap on an arrow costs an
// attempt again. Declined, the level is lost with its clock stopped where it was.
TEST(ArrowsAwayPlayScriptTest, TheRestoreOfferTakenRunsTheClockOnAndDeclinedLeavesItStopped) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-arrows-restore-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path assets = FixtureLevelAssets(dir, TimedWallLevel);
    // Arrow 0's line, as a share of the frame: bottom left of the wall.
    const auto lineColour = [&](const char* shot) {
        const std::optional<engine::Bitmap> frame = engine::Bitmap::Load((dir / shot).string());
        if (!frame) return engine::Rgba8{};
        return frame->Pixel(static_cast<int>(0.26f * static_cast<float>(frame->Width())), static_cast<int>(0.585f * static_cast<float>(frame->Height())));
    };
    const auto touches = [&] {
        std::vector<std::string> outcomes;
        for (const nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
            const std::string line = event.dump();
            if (line.find("\"name\":\"GameElementTouched\"") == std::string::npos) continue;
            outcomes.push_back(line.find("\"outcome\":\"rejected\"") != std::string::npos ? "rejected" : "completed");
        }
        return outcomes;
    };

    {
        SCOPED_TRACE("taken");
        parlor::test::InstallPlayScriptSave("arrows_away_unlocked.json", dir / "data");
        parlor::test::SetSavedResource(dir / "data", parlor::ResourceConfigConstants::Coins.ToString(), 1000);
        const parlor::test::CommandRun run = RunScript(dir, assets, "arrows_away_restore_attempts.play", false);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("arrows_away_restore_attempts.play passed"), std::string::npos) << run.output;
        const engine::Rgba8 mistake = lineColour("arrows_away_mistakes.png"), restored = lineColour("arrows_away_restored.png");
        EXPECT_GT(mistake.r, mistake.g + 60) << "the blocked arrow shows its mistake colour";
        EXPECT_GT(restored.g, 200) << "and three frames after the restore its own again";
        EXPECT_LT(std::abs(restored.r - restored.g), 40);
        EXPECT_TRUE(fs::exists(dir / "arrows_away_restored_out_of_time.png"));
        // The tap after the restore costs an attempt as the first three did.
        EXPECT_EQ(touches(), (std::vector<std::string>{"completed", "completed", "completed", "completed"}));
    }
    {
        SCOPED_TRACE("declined");
        fs::remove_all(dir / "data");
        parlor::test::InstallPlayScriptSave("arrows_away_unlocked.json", dir / "data");
        const parlor::test::CommandRun run = RunScript(dir, assets, "arrows_away_restore_declined.play", false);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("arrows_away_restore_declined.play passed"), std::string::npos) << run.output;
        EXPECT_TRUE(fs::exists(dir / "arrows_away_restore_declined.png"));
        EXPECT_EQ(::parlor::test::JournalLevelReports(dir / "data", "fail").size(), 1u) << "the level is lost";
    }
    fs::remove_all(dir);
}

// The fixture level in a window under a virtual display: the script's taps reach the lines as the
// window's mouse events, through the touch input as a player's clicks do, to the win.
TEST(ArrowsAwayPlayScriptTest, InAWindowTheMouseWinsTheLevel) {
    if (parlor::test::Shell("command -v xvfb-run").status != 0) GTEST_SKIP() << "xvfb-run is not installed: no window to play in";
    const fs::path dir = fs::temp_directory_path() / ("parlor-arrows-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path assets = FixtureLevelAssets(dir);
    parlor::test::InstallPlayScriptSave("arrows_away_unlocked.json", dir / "data");
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/arrows_away_win.play";
    // SDL's X11 start-up leaks inside the system libraries; that is not ours to report. A small
    // window without vertical sync keeps the run from waiting out the display's frames.
    const parlor::test::CommandRun run = parlor::test::Shell(
        "cd '" + dir.string() + "' && SDL_RENDER_VSYNC=0 ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x1024x24' '" +
        PARLOR_APP_PATH + "' --size 270x480 --assets '" + assets.string() + "' --data-dir '" + (dir / "data").string() + "' --script '" +
        script + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("arrows_away_win.play passed"), std::string::npos) << run.output;
    EXPECT_EQ(parlor::test::JournalEvents(dir / "data", "GameElementTouched").size(), 5u) << "every click on a line came through the mouse";
    EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "complete").size(), 1u);
    fs::remove_all(dir);
}

}  // namespace
