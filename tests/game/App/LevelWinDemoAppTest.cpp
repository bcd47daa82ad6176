/*
 * Starts the built game headless with its level-win demo switched on and compares pairs of
 * screenshots through ChangedShare. The first test sets the demo against the plain main menu, from
 * two processes, and wants a large difference. The second takes both pictures in one scripted run,
 * around a tap on a star, and wants a small difference that is not zero.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Bitmap.h"
#include "support/BitmapCompare.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestPaths.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

using parlor::test::ChangedShare;
using parlor::test::CommandRun;
using parlor::test::Shell;

// The screenshots stay in the test output folder, to be looked at.
class LevelWinDemoAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = parlor::test::FreshTestFolder("parlor-level-win");
    }
    void TearDown() override { fs::remove_all(dir); }

    // The text goes into the shell line as it is, so callers put their own quotes around paths.
    static CommandRun Parlor(const std::string& extra) { return Shell("'" + std::string(PARLOR_APP_PATH) + "' --headless " + extra); }
    // Lies outside dir, which TearDown deletes. Pictures needed only for the comparison, such as
    // menu.png and before.png, go into dir instead.
    static fs::path Shot(const std::string& name) { return fs::path(::testing::TempDir()) / name; }

    fs::path dir;
};

TEST_F(LevelWinDemoAppTest, TheOverlaysShowOverTheBootedMainMenuAndRenderHeadless) {
    const fs::path menuShot = dir / "menu.png", overlaysShot = Shot("level-win-overlays.png");
    // Both runs last 150 frames and each has its own data folder, so the demo option is what sets
    // them apart and no save passes from one to the other.
    CommandRun menu = Parlor("--frames 150 --screenshot '" + menuShot.string() + "' --data-dir '" + (dir / "menu").string() + "'");
    ASSERT_EQ(menu.status, 0) << menu.output;
    CommandRun overlays = Parlor("--demo-level-win --frames 150 --screenshot '" + overlaysShot.string() + "' --data-dir '" +
                                 (dir / "demo").string() + "'");
    ASSERT_EQ(overlays.status, 0) << overlays.output;
    EXPECT_EQ(overlays.output.find("exception"), std::string::npos) << overlays.output;

    auto menuFrame = engine::Bitmap::Load(menuShot.string()), overlaysFrame = engine::Bitmap::Load(overlaysShot.string());
    // Both results are dereferenced below, so the test has to stop here if either picture did not
    // load.
    ASSERT_TRUE(menuFrame && overlaysFrame);
    ASSERT_EQ(overlaysFrame->Width(), menuFrame->Width());
    EXPECT_GT(ChangedShare(*menuFrame, *overlaysFrame), 0.5) << "the demo's backdrop covers the main menu";
}

TEST_F(LevelWinDemoAppTest, ThreeStarsInTheRateUsPopupThankThePlayerOnScreen) {
    const fs::path before = dir / "before.png", shot = Shot("rate-us-three-stars.png"), script = dir / "rate.play";
    // The curtain of the boot takes taps until the menu is in.
    std::ofstream(script) << "timeout 10s\n"
                             "expect screen MainMenu\n"
                             "wait 60\n"
                             "tap id:LevelWinDemo.RateUs\n"
                             "expect screen RateUsPopUp\n"
                             "expect text \"Select 1-5 stars!\"\n"
                             "wait 30\n"
                             "screenshot " << before.string() << "\n"
                             "tap id:RateUsPopUp.Star3\n"
                             "expect text \"Thank you!\"\n"
                             "screenshot " << shot.string() << "\n";
    // A player past the main menu's first-game hint, whose overlay would take the demo's taps.
    parlor::test::InstallPlayScriptSave("table_sort_nine_won.json", dir / "demo");
    CommandRun run = Parlor("--demo-level-win --script '" + script.string() + "' --data-dir '" + (dir / "demo").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("passed"), std::string::npos) << run.output;
    auto chosen = engine::Bitmap::Load(shot.string()), open = engine::Bitmap::Load(before.string());
    ASSERT_TRUE(chosen && open);
    // The bounds catch opposite failures: 0 would mean the tap changed nothing on screen, while a
    // share such as 0.5 would mean the popup had given way to something else.
    const double changed = ChangedShare(*open, *chosen);
    EXPECT_GT(changed, 0.0) << "three stars filled and the thanks below them";
    EXPECT_LT(changed, 0.2) << "the same popup, still open";
}

}  // namespace
