/*
 * Runs the built executable headless with the widgets demo switched on and checks what it draws,
 * what it writes to the save and how it answers scripted taps. Plain picture runs go through
 * Parlor, which fixes the frame count and the screenshot, while scripted runs build their own
 * command line for Shell. Each test has a folder of its own, and runs whose saves must not mix get
 * separate data folders inside it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

// Shared by the runs made through Parlor, so the menu and widgets pictures are compared after the
// same number of frames.
constexpr int Frames = 90;

// Reads the file whole and in binary. A file that cannot be opened gives an empty string, in which
// no search text is found.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WidgetsDemoAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = parlor::test::FreshTestFolder("parlor-widgets");
    }
    void TearDown() override { fs::remove_all(dir); }

    // A headless run with a screenshot; `prefix` goes before the program (the environment),
    // `extra` after it.
    static CommandRun Parlor(const std::string& prefix, const std::string& extra, const fs::path& shot) {
        // The prefix is joined straight to the quoted program path, so a non-empty one must end in
        // a space. With an environment assignment the command reads XDG_DATA_HOME='...'
        // '<program>' --headless --frames 90 and so on, and the variable holds for that command
        // only.
        return Shell(prefix + "'" + PARLOR_APP_PATH + "' --headless --frames " + std::to_string(Frames) + " --screenshot '" +
                     shot.string() + "' " + extra);
    }

    fs::path dir;
};

TEST_F(WidgetsDemoAppTest, TheWidgetsShowOverTheBootedMainMenuAndRenderHeadless) {
    const fs::path menuShot = dir / "menu.png", widgetsShot = dir / "widgets.png";
    CommandRun menu = Parlor("", "--data-dir '" + (dir / "menu").string() + "'", menuShot);
    ASSERT_EQ(menu.status, 0) << menu.output;
    CommandRun widgets = Parlor("", "--demo-widgets --data-dir '" + (dir / "widgets").string() + "'", widgetsShot);
    ASSERT_EQ(widgets.status, 0) << widgets.output;

    ASSERT_TRUE(fs::exists(widgetsShot));
    EXPECT_GT(fs::file_size(widgetsShot), 10000u) << "a picture, not a blank frame";
    auto menuFrame = engine::Bitmap::Load(menuShot.string()), widgetsFrame = engine::Bitmap::Load(widgetsShot.string());
    // Both pictures are dereferenced below, so a failed load has to end the test here; the sizes
    // are matched next, before the frames are compared.
    ASSERT_TRUE(menuFrame && widgetsFrame);
    ASSERT_EQ(widgetsFrame->Width(), menuFrame->Width());
    ASSERT_EQ(widgetsFrame->Height(), menuFrame->Height());
    EXPECT_GT(ChangedShare(*menuFrame, *widgetsFrame), 0.5) << "the widgets' backdrop covers the main menu";
    // The fixture went into the save the run used: the red dots the badges count.
    const std::string prefs = Contents(dir / "widgets" / "prefs.json");
    EXPECT_NE(prefs.find("dev.widgets_demo.first"), std::string::npos) << prefs;
    EXPECT_NE(prefs.find("dev.widgets_demo.second"), std::string::npos);
    // The plain menu run has its own data folder, so a demo entry found there could not have come
    // from the widgets run.
    EXPECT_EQ(Contents(dir / "menu" / "prefs.json").find("dev.widgets_demo"), std::string::npos);
}

TEST_F(WidgetsDemoAppTest, TheReadyAdButtonGrantsItsSlotWhenTapped) {
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/widgets_demo_ad.play";
    // Takes no screenshot, so it needs no change of directory; its 900 frames are ten times what
    // Parlor allows.
    CommandRun run = Shell("'" + std::string(PARLOR_APP_PATH) + "' --headless --frames 900 --demo-widgets --data-dir '" +
                           (dir / "ad").string() + "' --script '" + script + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("passed"), std::string::npos) << run.output;
}

TEST_F(WidgetsDemoAppTest, ItsSecondPageShowsTheStarGalleryClimbingAndTheDailyGoals) {
    const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/widgets_demo_goals_gallery.play";
    // A player past the main menu's first-game hint, whose overlay would take the demo's taps.
    parlor::test::InstallPlayScriptSave("table_sort_nine_won.json", dir / "pages");
    // Run from inside the test folder, because the two pictures loaded below are looked up there.
    CommandRun run = Shell("cd '" + dir.string() + "' && '" + std::string(PARLOR_APP_PATH) + "' --headless --demo-widgets --data-dir '" +
                           (dir / "pages").string() + "' --script '" + script + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    auto climbing = engine::Bitmap::Load((dir / "widgets_demo_gallery_climbing.png").string());
    auto settled = engine::Bitmap::Load((dir / "widgets_demo_goals_gallery.png").string());
    ASSERT_TRUE(climbing && settled);
    // The two pictures come from the same run, and any difference at all is enough: the share only
    // has to be above zero.
    EXPECT_GT(ChangedShare(*climbing, *settled), 0.0) << "the climb and the bars moved on";
}

TEST_F(WidgetsDemoAppTest, WithoutADataFolderTheFixtureStaysOutOfThePlayersSave) {
    // Neither run below is given a data folder, so both fall back on the default place, which this
    // variable moves into the test folder. The trailing space separates it from the program path.
    const std::string env = "XDG_DATA_HOME='" + dir.string() + "' ";
    CommandRun player = Parlor(env, "", dir / "player.png");
    ASSERT_EQ(player.status, 0) << player.output;
    CommandRun widgets = Parlor(env, "--demo-widgets", dir / "widgets.png");
    ASSERT_EQ(widgets.status, 0) << widgets.output;

    int saves = 0;
    // Searches the whole tree, so a save is found wherever under the folder a run put it.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.path().filename() != "prefs.json") continue;
        ++saves;
        const bool scratch = entry.path().parent_path().filename() == "widgets-demo";
        // Checks both directions at once: the save in the "widgets-demo" folder must contain the
        // demo's entries, and a save anywhere else must not.
        EXPECT_EQ(Contents(entry.path()).find("dev.widgets_demo") != std::string::npos, scratch) << entry.path();
    }
    // Without this count the loop would also pass when it found no save at all.
    EXPECT_EQ(saves, 2) << "the player's save and the demo's scratch one";
}

}  // namespace
