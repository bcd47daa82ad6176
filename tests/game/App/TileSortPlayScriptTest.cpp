/*
 * Runs the built executable headless on tile-sort play scripts and judges each run from outside,
 * by its exit status, its output, its screenshots and its analytics journal. Each test works in a
 * fresh folder: SetUp puts a save into its data folder, Play runs one script against that data,
 * and the journal helpers then read the same data folder. The save and any changed assets
 * therefore have to be in place before Play, and the journal checks have to follow it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/AnalyticsJournal.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, plays tile sort from the main menu's play button: the first shipped
// level won by taps on its tiles in the tutorial's order, and a fixture level that fills the tray
// with seven different icons lost into the play-on offer.
class TileSortPlayScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = parlor::test::FreshTestFolder("parlor-tilesort");
        fs::create_directories(dir / "data");
        // Tile sort stands unlocked in the save, from the player's first wins.
        parlor::test::InstallPlayScriptSave("liquid_sort_unlocked.json", dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs one script with the test folder as the working directory, which is where
    // ExpectScreenshot later looks for the pictures. The result is returned unchecked, so each
    // test checks the status and the "passed" line itself. The single quotes keep a path with
    // spaces as one shell argument.
    parlor::test::CommandRun Play(const std::string& script, const std::string& assets = PARLOR_ASSETS_DIR) {
        const std::string path = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + script;
        return parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --assets '" + assets +
                                   "' --data-dir '" + (dir / "data").string() + "' --script '" + path + "'");
    }
    std::vector<nlohmann::json> Events(const std::string& name) { return parlor::test::JournalEvents(dir / "data", name); }
    // A missing picture is reported without ending the test, so the remaining checks still run.
    // The second existence test is needed because file_size throws on a missing file.
    void ExpectScreenshot(const char* name) {
        EXPECT_TRUE(fs::exists(dir / name)) << name;
        if (fs::exists(dir / name)) {
            EXPECT_GT(fs::file_size(dir / name), 1000u) << name;
        }
    }

    // Working directory of the runs; it holds the save and journal under "data", the screenshots
    // and, in one test, a changed copy of the assets.
    fs::path dir;
};

TEST_F(TileSortPlayScriptTest, TheFirstShippedLevelIsWonByTappingItsTilesInTheTutorialsOrder) {
    const parlor::test::CommandRun run = Play("tile_sort_first_level.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("tile_sort_first_level.play passed"), std::string::npos) << run.output;
    ExpectScreenshot("tile_sort_reveal.png");
    ExpectScreenshot("tile_sort_merge.png");

    const auto starts = parlor::test::JournalLevelReports(dir / "data", "start");
    // Has to be an ASSERT: front() on an empty vector is undefined.
    ASSERT_GE(starts.size(), 1u);
    // dump() without an indent writes no spaces, so a key and its value can be searched for as one
    // piece of text.
    const std::string start = starts.front().dump();
    EXPECT_NE(start.find("\"tileSortTotalTiles\":6"), std::string::npos) << start;
    EXPECT_NE(start.find("tileSortUniqueSets"), std::string::npos) << start;
    EXPECT_NE(start.find("\"tileSortLayers\":1"), std::string::npos) << start;
    EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "complete").size(), 1u);
    // One tap per tile: the level's six tiles give six clicks, six moves and six touch events.
    EXPECT_EQ(parlor::test::JournalLevelEndTotal(dir / "data", "numberOfItemClicks"), 6);
    EXPECT_EQ(parlor::test::JournalLevelEndTotal(dir / "data", "numberOfMoves"), 6);
    EXPECT_EQ(Events("GameElementTouched").size(), 6u);
}

TEST_F(TileSortPlayScriptTest, SevenDifferentIconsFillTheTrayAndTheLevelOffersToPlayOn) {
    // The shipped assets with the first level replaced by the fixture.
    const fs::path assets = dir / "assets";
    // Works on a copy, so the shipped assets stay as they are for the other tests.
    fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
    // The fixture takes the name of a level file that the copy has just brought in, so copy_file
    // would fail without overwrite_existing.
    fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Levels" / "TileSort" / "seven_apart.json",
                  assets / "StreamingAssets" / "Configs" / "TileSort" / "TileSort_c1030000-0000-4000-8000-000000000001.json",
                  fs::copy_options::overwrite_existing);
    const parlor::test::CommandRun run = Play("tile_sort_seven_apart.play", assets.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("tile_sort_seven_apart.play passed"), std::string::npos) << run.output;
    ExpectScreenshot("tile_sort_almost_full.png");
    EXPECT_EQ(Events("GameElementTouched").size(), 7u) << "seven taps, each a move";
    // The seven taps are journalled although the level is lost, but no completion may be.
    EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "complete").size(), 0u);
}

TEST_F(TileSortPlayScriptTest, TheFirstShippedLevelIsWonByTappingWhereTheTutorialsHandPoints) {
    const parlor::test::CommandRun run = Play("tile_sort_tutorial_hand.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("tile_sort_tutorial_hand.play passed"), std::string::npos) << run.output;
    ExpectScreenshot("tile_sort_tutorial_hand.png");
    EXPECT_EQ(parlor::test::JournalLevelEndTotal(dir / "data", "numberOfMoves"), 6) << "three taps on the hand, three after";
    EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "complete").size(), 1u);
}

TEST_F(TileSortPlayScriptTest, EachHudBoosterIsUsedFromItsButtonAndUndoIsBoughtWithCoinsOnceItsFreeUseIsGone) {
    // The sixth level, the first whose boosters are unlocked.
    parlor::test::InstallPlayScriptSave("tile_sort_sixth_level.json", dir / "data");
    const parlor::test::CommandRun run = Play("tile_sort_boosters.play");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("tile_sort_boosters.play passed"), std::string::npos) << run.output;
    for (const char* shot : {"tile_sort_undo.png", "tile_sort_tornado.png", "tile_sort_extra_space.png", "tile_sort_undo_bought.png"})
        ExpectScreenshot(shot);
    std::vector<std::string> used;
    // A missing name becomes an empty string, which then shows up as a mismatch in the list below
    // instead of throwing.
    for (const nlohmann::json& event : Events("booster:activated")) used.push_back(event["fields"].value("booster_name", ""));
    // The whole vector is compared, so order and count matter as well as names. Undo stands first
    // for its free use and last for the bought one.
    EXPECT_EQ(used, (std::vector<std::string>{"Booster_Undo", "Booster_Shuffle", "Booster_ExtraSpace", "Booster_Undo"}));
    // The level is left unfinished: its moves are never reported.
    EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "complete").size(), 0u);
}

}  // namespace
