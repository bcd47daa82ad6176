#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, over the shipped assets, through the real boot: every screen of the
// main menu and of each playable game is checked with `expect layout`, which fails while a shown
// label's text does not fit its box (or runs off the frame) or a shown button has its centre taken
// by another element.
class LayoutPlayScriptTest : public ::testing::Test {
protected:
    void SetUp() override { dir = parlor::test::FreshTestFolder("parlor-layout"); }
    void TearDown() override { fs::remove_all(dir); }

    // `screen` is the window's options ("--size WxH", "--device NAME"); the default window without.
    void Run(const std::string& name, const std::string& script, const std::string& save, const std::string& screen = "") {
        if (!save.empty()) parlor::test::InstallPlayScriptSave(save, dir / "data");
        fs::create_directories(dir / "data");
        const fs::path path = dir / name;
        std::ofstream(path) << script;
        const parlor::test::CommandRun run = parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH +
                                                                 "' --headless --data-dir '" + (dir / "data").string() +
                                                                 "' --script '" + path.string() + "' " + screen);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(name + " passed"), std::string::npos) << run.output;
    }

    fs::path dir;
};

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fixture script with the layout checked wherever it takes a picture.
std::string CheckedAtEveryPicture(const std::string& script) {
    std::istringstream lines(script);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        out += line + "\n";
        if (line.rfind("screenshot ", 0) == 0) out += "expect layout\n";
    }
    return out;
}

// The script with every picture on its screen checked as well wherever its layout is.
std::string PicturesCheckedWithLayout(const std::string& script) {
    std::istringstream lines(script);
    std::string out;
    for (std::string line; std::getline(lines, line);) {
        out += line + "\n";
        if (line == "expect layout") out += "expect pictures\n";
    }
    return out;
}

// One game's screens from the menu: its start pop-up, the level's goal, the HUD, the in-level
// settings with the game switcher, the quit pop-up, giving up into the lose pop-up, and back home
// the lives pop-up the lost life opens.
std::string GameTour(const std::string& game, const std::string& state, const std::string& reach) {
    std::string s = "timeout 10s\nexpect screen MainMenu\nwait 4s\n" + reach;
    s += "tap id:GameCard:" + game + "\nexpect screen StartMinigamePopup\nwait 1s\nexpect layout\n";
    s += "tap id:StartMinigamePopup.Primary\nexpect state " + state + "\nexpect screen LevelGoalsPopUp\nwait 0.3s\n";
    s += "screenshot " + game + "_goal.png\nexpect layout\n";
    s += "tap id:LevelGoalsPopUp.Primary\nwait 2s\nscreenshot " + game + "_hud.png\nexpect layout\n";
    s += "tap id:GameMenu.Settings\nexpect screen GameMenuSettingsScreen\nwait 1s\nscreenshot " + game + "_settings.png\nexpect layout\n";
    s += "tap id:GameMenuSettingsScreen.Close\nwait 1s\n";
    s += "tap id:GameMenu.Back\nexpect screen AreYouSurePopUp\nwait 1s\nscreenshot " + game + "_quit.png\nexpect layout\n";
    s += "tap id:AreYouSurePopUp.Secondary\nwait 1s\n";
    s += "tap id:GameMenu.Settings\nexpect screen GameMenuSettingsScreen\nwait 1s\ntap id:GameMenuSettingsScreen.GiveUp\nwait 0.5s\n";
    s += "expect layout\ntap id:GameMenuSettingsScreen.ConfirmGiveUp\nexpect screen LevelLosePopUp\nwait 1s\n";
    s += "screenshot " + game + "_lose.png\nexpect layout\ntap id:LevelLosePopUp.Secondary\nexpect state Main\nwait 4s\n";
    s += "tap id:LivesShopButton\nexpect screen LivesCenterPopUp\nwait 1s\nscreenshot " + game + "_lives.png\nexpect layout\n";
    return s;
}

TEST_F(LayoutPlayScriptTest, TheMainMenusScreensFit) {
    Run("layout_main_menu.play", Fixture("layout_main_menu.play"), "liquid_sort_unlocked.json");
}

// Each playable game from a save that has it unlocked past its first level (no tutorial in the
// way); the cards further down the grid are dragged into view first.
TEST_F(LayoutPlayScriptTest, EachPlayableGamesScreensFit) {
    struct Case {
        const char* game;
        const char* state;
        const char* reach;  // the drags that bring the card into view
    };
    const char* row2 = "drag 540,1300 540,1000\nwait 1s\n";
    const char* row4 = "drag 540,1500 540,700\nwait 1s\ndrag 540,1500 540,700\nwait 1s\ndrag 540,1500 540,700\nwait 1s\n";
    for (const Case& c : {Case{"TableSort", "Game_TableSort", ""}, Case{"ColumnSort", "Game_ColumnSort", ""},
                          Case{"ClosetSort", "Game_ClosetSort", ""}, Case{"TileSort", "Game_TileSort", ""},
                          Case{"LiquidSort", "Game_LiquidSort", row2}, Case{"TripleMatch", "Game_TripleMatch", row4}}) {
        SCOPED_TRACE(c.game);
        fs::remove_all(dir / "data");
        Run(std::string("layout_") + c.game + ".play", GameTour(c.game, c.state, c.reach), "layout_tour.json");
    }
}

// The fixture scripts that reach the rest (the win and its first stars, the daily goals on it,
// the unlock choice, the play-on and out-of-time offers, the booster buy pop-up and the shop),
// checked wherever they take a picture.
TEST_F(LayoutPlayScriptTest, TheLevelFlowsScreensFit) {
    struct Case {
        const char* script;
        const char* save;
    };
    for (const Case& c : {Case{"win_reward_next_level.play", ""}, Case{"daily_goals_win_entries.play", ""},
                          Case{"win_reward_try_new.play", "liquid_sort_one_star_short.json"},
                          Case{"column_sort_lose.play", "layout_tour.json"},
                          Case{"triple_match_out_of_time.play", "triple_match_second_level.json"},
                          Case{"tile_sort_boosters.play", "tile_sort_sixth_level.json"},
                          Case{"triple_match_boosters.play", "triple_match_level_27.json"}}) {
        SCOPED_TRACE(c.script);
        fs::remove_all(dir / "data");
        Run(c.script, CheckedAtEveryPicture(Fixture(c.script)), c.save);
    }
}

// A full-HD phone's window, where a rounded sprite drawn whole (the HUD's level header, the
// play-on offer's rod) shows blurred corners: the tour and the play-on and lose pop-ups, each
// picture checked.
TEST_F(LayoutPlayScriptTest, AFullHdPhonesScreensShowEveryPicture) {
    Run("layout_table_sort_full_hd.play", PicturesCheckedWithLayout(GameTour("TableSort", "Game_TableSort", "")), "layout_tour.json",
        "--size 1080x1920");
    fs::remove_all(dir / "data");
    Run("column_sort_lose.play", PicturesCheckedWithLayout(CheckedAtEveryPicture(Fixture("column_sort_lose.play"))), "layout_tour.json",
        "--size 1080x1920");
}

// A tablet's window, whose canvas keeps the reference width and is only 1440 units tall: the start
// pop-up, the in-level settings, the play-on offer and the win's reward pop-up, laid out for the
// full reference height, must still fit the frame.
TEST_F(LayoutPlayScriptTest, ATabletsScreensFit) {
    Run("layout_table_sort_tablet.play", PicturesCheckedWithLayout(GameTour("TableSort", "Game_TableSort", "")), "layout_tour.json",
        "--device tablet");
    for (const char* script : {"column_sort_lose.play", "win_reward_next_level.play"}) {
        SCOPED_TRACE(script);
        fs::remove_all(dir / "data");
        Run(script, PicturesCheckedWithLayout(CheckedAtEveryPicture(Fixture(script))),
            script == std::string("column_sort_lose.play") ? "layout_tour.json" : "", "--device tablet");
    }
}

}  // namespace
