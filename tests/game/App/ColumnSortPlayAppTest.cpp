/*
 * Runs the game executable headless on play scripts and checks what each run leaves behind: its
 * exit status, screenshots, stored save and analytics journal. The runs of one test share a data
 * folder, so a later script goes on from the progress an earlier one saved. A test plays a first
 * script that creates the save, moves column sort's progression with JumpTo where it needs a later
 * level, plays the next script and checks the save read back through ReadMeta. JumpTo has to come
 * between runs and after the first, because it edits the file the game has written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "support/AnalyticsJournal.h"
#include "support/Shell.h"
#include "support/TestPaths.h"
#include "support/TestFolder.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

using parlor::test::CommandRun;
using parlor::test::Shell;

// A data folder and working folder of the test's own, removed afterwards.
class ColumnSortPlayAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = parlor::test::FreshTestFolder("parlor-columnsort");
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Changes into the test's folder before starting the game, so pictures a script saves under a
    // bare name land where ExpectScreenshot looks for them. The save goes to the data folder below
    // it.
    CommandRun Play(const std::string& script) {
        std::string path = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + script;
        return Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" + (dir / "data").string() +
                     "' --script '" + path + "'");
    }
    // The save is JSON within JSON: the container's "v" is a string holding a document of its own,
    // hence the second parse. A run must have written the file first, as parsing a missing one
    // throws.
    nlohmann::json ReadMeta() {
        std::ifstream in(dir / "data" / "prefs.json");
        nlohmann::json prefs = nlohmann::json::parse(in);
        return nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    }
    // The free-form analytics events of that name the runs wrote.
    int EventCount(const std::string& name) {
        return static_cast<int>(::parlor::test::JournalEvents(dir / "data", name).size());
    }
    // Counts over all the runs of the test so far, since they write to one data folder that starts
    // out fresh.
    int LevelReports(const std::string& step) {
        return static_cast<int>(parlor::test::JournalLevelReports(dir / "data", step).size());
    }
    // Returns a reference into `meta`, so JumpTo can change the document through it; `meta` must
    // outlive the result.
    nlohmann::json& ColumnSortProgress(nlohmann::json& meta) {
        for (nlohmann::json& sequence : meta["LevelProgressionModel"]["LevelSequenceModels"])
            if (sequence["MiniGameType"] == 1) return sequence;
        throw std::runtime_error("no column-sort progression in the save");
    }
    // Moves column sort's progression to `levelIndex` in the stored save.
    void JumpTo(int levelIndex) {
        std::ifstream in(dir / "data" / "prefs.json");
        nlohmann::json prefs = nlohmann::json::parse(in);
        // Closed before the same file is opened for writing below.
        in.close();
        nlohmann::json meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
        ColumnSortProgress(meta)["CurrentLevelIndex"] = levelIndex;
        // The edited document goes back as a string, the form ReadMeta and the game's save expect.
        prefs["entries"]["Container_GameMetaModelContainer"]["v"] = meta.dump();
        // Without the backup, the edited file is the one version of the progress left for the next
        // run. Removing a backup that does not exist is no error.
        fs::remove(dir / "data" / "prefs.json.bak");
        // The temporary stream closes at the end of this statement, so the whole text is written
        // before the next run starts.
        std::ofstream(dir / "data" / "prefs.json") << prefs.dump();
    }
    // A player without a coins entry counts as having 0. The objects above that entry must exist,
    // since reading a const document does not add them.
    static int Coins(const nlohmann::json& meta) {
        return meta["InventoryModel"]["Resources"].value(parlor::ResourceConfigConstants::Coins.ToString(), 0);
    }
    void ExpectScreenshot(const char* name) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
        // Asking the size of a missing file would throw and end the test, hiding the checks after
        // it.
        if (fs::exists(dir / name)) {
            EXPECT_GT(fs::file_size(dir / name), 1000u) << name;
        }
    }

    fs::path dir;
};

TEST_F(ColumnSortPlayAppTest, TheFirstLevelIsWonThroughTapsOnItsRodsAndAScriptedLossEndsAtHome) {
    CommandRun win = Play("column_sort_win.play");
    ASSERT_EQ(win.status, 0) << win.output;
    EXPECT_NE(win.output.find("column_sort_win.play passed"), std::string::npos) << win.output;
    ExpectScreenshot("column_sort_win_before.png");
    ExpectScreenshot("column_sort_win_after.png");
    nlohmann::json meta = ReadMeta();
    // Level indexes count from 0, so 1 is the second level and the 5 given to JumpTo below is the
    // sixth.
    EXPECT_EQ(ColumnSortProgress(meta)["CurrentLevelIndex"], 1) << "the win moved the sequence on";
    const int attempts = ColumnSortProgress(meta)["AttemptCount"];
    EXPECT_EQ(attempts, 1) << "the second level, quit";

    // The sixth level can be lost in four moves.
    JumpTo(5);
    CommandRun lose = Play("column_sort_lose.play");
    ASSERT_EQ(lose.status, 0) << lose.output;
    ExpectScreenshot("column_sort_lose_before.png");
    ExpectScreenshot("column_sort_lose_after.png");
    ExpectScreenshot("column_sort_play_on_popup.png");
    ExpectScreenshot("column_sort_lose_popup.png");
    meta = ReadMeta();
    EXPECT_EQ(ColumnSortProgress(meta)["CurrentLevelIndex"], 5) << "a loss keeps the level";
    // JumpTo leaves the attempt count alone, so the lost level adds to the one already there: 1 +
    // 1 = 2.
    EXPECT_EQ(ColumnSortProgress(meta)["AttemptCount"], attempts + 1);
}

TEST_F(ColumnSortPlayAppTest, ALostLevelIsPlayedOnWithTheOffersCoins) {
    CommandRun win = Play("column_sort_win.play");
    ASSERT_EQ(win.status, 0) << win.output;
    // Read after the win, so coins it may have brought are in the starting amount. JumpTo does not
    // touch the inventory, which leaves the difference to the second run.
    const int coins = Coins(ReadMeta());
    JumpTo(5);
    CommandRun playOn = Play("column_sort_play_on.play");
    ASSERT_EQ(playOn.status, 0) << playOn.output;
    ExpectScreenshot("column_sort_played_on.png");
    nlohmann::json meta = ReadMeta();
    EXPECT_EQ(Coins(meta), coins - 900) << "the continue was paid";
}

TEST_F(ColumnSortPlayAppTest, TheHudShowsTheLevelRunsBoostersFromItsButtonsAndItsBackButtonAsksBeforeLeaving) {
    CommandRun first = Play("column_sort_hud_first_level.play");
    ASSERT_EQ(first.status, 0) << first.output;
    ExpectScreenshot("column_sort_hud_first_level.png");

    JumpTo(5);
    CommandRun hud = Play("column_sort_hud.play");
    ASSERT_EQ(hud.status, 0) << hud.output;
    ExpectScreenshot("column_sort_hud.png");
    ExpectScreenshot("column_sort_hud_are_you_sure.png");
    nlohmann::json meta = ReadMeta();
    EXPECT_EQ(ColumnSortProgress(meta)["CurrentLevelIndex"], 5) << "leaving keeps the level";
    // The size counts the boosters listed for column sort, not how often each was used.
    const nlohmann::json& freeUses = meta["BoosterModel"]["FreeBoosterUsageDict"]["ColumnSort"];
    EXPECT_EQ(freeUses.size(), 2u) << "both boosters were used, each once for free: " << meta["BoosterModel"].dump();
}

TEST_F(ColumnSortPlayAppTest, AWonLevelGoesOnToTheNextALostOneIsRetriedAndBothAreQuitToTheMenu) {
    CommandRun next = Play("column_sort_next_level.play");
    ASSERT_EQ(next.status, 0) << next.output;
    ExpectScreenshot("column_sort_next_level_win_sequence.png");
    ExpectScreenshot("column_sort_next_level_win.png");
    ExpectScreenshot("column_sort_next_level_second.png");
    nlohmann::json meta = ReadMeta();
    EXPECT_EQ(ColumnSortProgress(meta)["CurrentLevelIndex"], 1) << "won once, the second level quit";
    const int attempts = ColumnSortProgress(meta)["AttemptCount"];
    EXPECT_EQ(attempts, 1);

    JumpTo(5);
    CommandRun retry = Play("column_sort_lose_retry.play");
    ASSERT_EQ(retry.status, 0) << retry.output;
    ExpectScreenshot("column_sort_lose_retry_again.png");
    meta = ReadMeta();
    EXPECT_EQ(ColumnSortProgress(meta)["CurrentLevelIndex"], 5);
    // One attempt from the first script, then the lost level and its retry: 1 + 2 = 3.
    EXPECT_EQ(ColumnSortProgress(meta)["AttemptCount"], attempts + 2) << "the loss and its retry";
    // The journal covers both scripts. The first starts the level it wins and the one it quits,
    // the second the level it loses and the retry it quits, so the 4 starts end as 1 complete, 1
    // fail and 2 abandons.
    EXPECT_EQ(LevelReports("start"), 4);
    EXPECT_EQ(LevelReports("complete"), 1);
    EXPECT_EQ(LevelReports("fail"), 1);
    EXPECT_EQ(LevelReports("abandon"), 2) << "each quit";
}

TEST_F(ColumnSortPlayAppTest, TheHudsSettingsSwitchMusicOffAndGivingUpLandsOnTheLosePopUp) {
    // This run is here to create the save that JumpTo edits.
    CommandRun menu = Play("reach_main_menu.play");
    ASSERT_EQ(menu.status, 0) << menu.output;
    JumpTo(5);
    CommandRun settings = Play("column_sort_settings.play");
    ASSERT_EQ(settings.status, 0) << settings.output;
    ExpectScreenshot("column_sort_settings_list.png");
    ExpectScreenshot("column_sort_settings_give_up.png");
    ExpectScreenshot("column_sort_settings_gave_up.png");
    // The music setting is a preference entry of its own, outside the container ReadMeta unpacks.
    std::ifstream in(dir / "data" / "prefs.json");
    nlohmann::json prefs = nlohmann::json::parse(in);
    EXPECT_EQ(prefs["entries"]["PlayerSettings_MuteMusic"]["v"], 1) << "music stays off";
    EXPECT_EQ(EventCount("music_toggle"), 1);
    // Giving up is reported as an abandon, although the player lands on the lose pop-up.
    EXPECT_EQ(LevelReports("abandon"), 1);
    nlohmann::json meta = ReadMeta();
    EXPECT_EQ(ColumnSortProgress(meta)["CurrentLevelIndex"], 5) << "a level given up is not won";
}

}  // namespace
