#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/AnalyticsJournal.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

struct Journal {
    int touches = 0, moves = 0, completed = 0, boosters = 0;
};

Journal Read(const fs::path& data) {
    Journal journal;
    journal.touches = static_cast<int>(parlor::test::JournalEvents(data, "GameElementTouched").size());
    journal.moves = parlor::test::JournalLevelEndTotal(data, "numberOfMoves");
    journal.completed = static_cast<int>(parlor::test::JournalLevelReports(data, "complete").size());
    journal.boosters = static_cast<int>(parlor::test::JournalEvents(data, "booster:activated").size());
    return journal;
}

// The executable, headless: the first shipped table-sort level from the main menu's play button
// to its win by taps on the cells, pictured at rest, with a muffin walking out and at a match;
// then, over assets whose first level is seven muffins no two alike, the play-on offer.
TEST(TableSortPlayScriptTest, TheFirstShippedLevelIsWonByTapsAndSevenUnmatchedMuffinsReachThePlayOnOffer) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-table-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string app = std::string("'") + PARLOR_APP_PATH + "' --headless";
    const std::string first = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/table_sort_first_level.play";
    parlor::test::CommandRun run =
        parlor::test::Shell("cd '" + dir.string() + "' && " + app + " --data-dir '" + (dir / "won").string() + "' --script '" + first + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("table_sort_first_level.play passed"), std::string::npos) << run.output;
    for (const char* picture : {"table_sort_rest.png", "table_sort_walk.png", "table_sort_match.png"}) {
        EXPECT_TRUE(fs::exists(dir / picture)) << picture;
        if (fs::exists(dir / picture)) {
            EXPECT_GT(fs::file_size(dir / picture), 1000u) << picture;
        }
    }
    const Journal won = Read(dir / "won");
    EXPECT_EQ(won.touches, 9);
    EXPECT_EQ(won.moves, 9);
    EXPECT_EQ(won.completed, 1);

    // The shipped assets with the first table-sort level replaced.
    const fs::path assets = dir / "assets";
    fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
    fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Levels" / "TableSort" / "TableSort_seven_apart.json",
                  assets / "StreamingAssets" / "Configs" / "TableSort" / "TableSort_c7a50000-0000-4000-8000-000000000001.json",
                  fs::copy_options::overwrite_existing);
    const std::string lose = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/table_sort_lose.play";
    run = parlor::test::Shell("cd '" + dir.string() + "' && " + app + " --assets '" + assets.string() + "' --data-dir '" +
                              (dir / "lost").string() + "' --script '" + lose + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("table_sort_lose.play passed"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(dir / "table_sort_full_panel.png"));
    const Journal lost = Read(dir / "lost");
    EXPECT_EQ(lost.touches, 7);
    EXPECT_EQ(lost.completed, 0);
    fs::remove_all(dir);
}

// A save nine table-sort levels in, set back to `levelIndex`, under `data`.
void InstallTableSortSave(const fs::path& data, int levelIndex) {
    parlor::test::InstallPlayScriptSave("table_sort_nine_won.json", data);
    const fs::path prefsPath = data / "prefs.json";
    nlohmann::json prefs = nlohmann::json::parse(std::ifstream(prefsPath));
    nlohmann::json meta = nlohmann::json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    for (nlohmann::json& sequence : meta["LevelProgressionModel"]["LevelSequenceModels"])
        if (sequence["MiniGameType"] == 0) sequence["CurrentLevelIndex"] = levelIndex;
    prefs["entries"]["Container_GameMetaModelContainer"]["v"] = meta.dump();
    std::ofstream(prefsPath) << prefs.dump();
}

// The seventh shipped level, the first with mystery boxes: its pop-up and bubble before the
// start, then its win by taps. Then a tenth level of seven muffins no two alike: the low-space
// bubble at six, the extra-space booster from the HUD parking three in the pool, and a parked
// muffin tapped back.
TEST(TableSortPlayScriptTest, TheFirstBoxLevelExplainsBoxesAndIsWonAndTheHudsExtraSpaceParksThreeMuffins) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-table-extra-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string app = std::string("cd '") + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless";
    const std::string scripts = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/";

    InstallTableSortSave(dir / "box", 6);
    parlor::test::CommandRun run = parlor::test::Shell(app + " --data-dir '" + (dir / "box").string() + "' --script '" + scripts + "table_sort_first_box.play'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("table_sort_first_box.play passed"), std::string::npos) << run.output;
    EXPECT_EQ(Read(dir / "box").completed, 1);
    for (const char* picture : {"table_sort_box_popup.png", "table_sort_box_bubble.png"}) EXPECT_TRUE(fs::exists(dir / picture)) << picture;

    const fs::path assets = dir / "assets";
    fs::copy(PARLOR_ASSETS_DIR, assets, fs::copy_options::recursive);
    fs::copy_file(fs::path(PARLOR_TEST_FIXTURES) / "Levels" / "TableSort" / "TableSort_seven_apart.json",
                  assets / "StreamingAssets" / "Configs" / "TableSort" / "TableSort_c7a50000-0000-4000-8000-000000000010.json",
                  fs::copy_options::overwrite_existing);
    InstallTableSortSave(dir / "extra", 9);
    run = parlor::test::Shell(app + " --assets '" + assets.string() + "' --data-dir '" + (dir / "extra").string() + "' --script '" + scripts +
                              "table_sort_extra_space.play'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("table_sort_extra_space.play passed"), std::string::npos) << run.output;
    for (const char* picture : {"table_sort_low_space.png", "table_sort_pool.png"}) EXPECT_TRUE(fs::exists(dir / picture)) << picture;
    const Journal extra = Read(dir / "extra");
    EXPECT_EQ(extra.touches, 8) << "seven cells and one pooled muffin";
    EXPECT_EQ(extra.moves, 7);
    EXPECT_EQ(extra.boosters, 1);
    fs::remove_all(dir);
}

}  // namespace
