/*
 * Runs the built game as a separate process on a damaged copy of its assets and judges it from
 * outside: by its exit status, the text it prints, the picture it writes and the save it leaves.
 * Each case starts from a fresh folder with its own assets and data, so the shipped assets are
 * never edited. Column sort's progression is read from the save before and after the run, and the
 * two readings must agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

void WriteJson(const fs::path& path, const json& value) { std::ofstream(path) << value.dump(2); }

// Column sort's progression in the save's meta container.
json ColumnSortProgression(const fs::path& data) {
    // The save holds JSON inside JSON: the container's "v" is a string with a whole document in
    // it, hence the second parse. Both documents are const, so operator[] adds nothing and the
    // keys named here must exist.
    const json prefs = ReadJson(data / "prefs.json");
    const json meta = json::parse(prefs["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    for (const json& sequence : meta["LevelProgressionModel"]["LevelSequenceModels"])
        if (sequence["MiniGameType"] == 1) return sequence;
    // A null value. Calling value() on it throws, so a save without the entry fails the test
    // instead of comparing -1 with -1.
    return {};
}

// The executable, headless, with shipped assets whose column-sort content is broken: the start
// pop-up's play says the level cannot start, the reason goes to the log, nothing is taken and
// the menu goes on taking taps; quitting with a start pop-up open ends cleanly.
TEST(LevelRefusalAppTest, APlayButtonWhoseLevelCannotStartSaysSoAndTheMenuStaysUsable) {
    const fs::path configs = "StreamingAssets/Configs";
    struct Case {
        const char* name;
        std::function<void(const fs::path& assets)> breakAssets;
        const char* logged;
    };
    const Case cases[] = {
        {"a sequence without levels",
         [&](const fs::path& assets) {
             const fs::path sequence = assets / configs / "Sequences/ColumnSortLevelsSequence.json";
             // ReadJson has closed the file by the time it returns, so WriteJson can truncate the
             // same path.
             json value = ReadJson(sequence);
             value["levels"] = json::array();
             WriteJson(sequence, value);
         },
         "ColumnSort cannot start: Sequence ColumnSortLevelsSequence has no levels"},
        {"a level file naming another game",
         [&](const fs::path& assets) {
             // Only the game named inside the file changes. Its folder and file name still say
             // ColumnSort, so the refusal has to come from the contents.
             const fs::path level = assets / configs / "ColumnSort/ColumnSort_c0150000-0000-4000-8000-000000000001.json";
             json value = ReadJson(level);
             value["mini_game_type"] = "tile_sort";
             WriteJson(level, value);
         },
         "The file is a level of TileSort, not of ColumnSort."},
    };
    // The process id keeps test processes running side by side apart. The cases of one process
    // share the path, so each round deletes it first.
    const fs::path dir = fs::temp_directory_path() / ("parlor-refusal-" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(PARLOR_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
        c.breakAssets(dir / "assets");
        parlor::test::InstallPlayScriptSave("table_sort_nine_won.json", dir / "data");
        const json before = ColumnSortProgression(dir / "data");
        const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/level_cannot_start.play";
        // The cd decides where the script's picture lands, and 2>&1 brings the error stream into
        // the text searched below.
        const parlor::test::CommandRun run =
            parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" + (dir / "data").string() +
                                "' --assets '" + (dir / "assets").string() + "' --script '" + script + "' 2>&1");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("level_cannot_start.play passed"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.logged), std::string::npos) << run.output;
        EXPECT_TRUE(fs::exists(dir / "level_cannot_start.png"));
        // The script ends, and the game quits, with table sort's start pop-up open.
        EXPECT_EQ(run.output.find("UnobservedTaskException"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("The start popup failed"), std::string::npos) << run.output;
        const json after = ColumnSortProgression(dir / "data");
        EXPECT_EQ(after.value("CurrentLevelIndex", -1), before.value("CurrentLevelIndex", -1));
        EXPECT_EQ(after.value("AttemptCount", -1), before.value("AttemptCount", -1)) << "no attempt was counted";
    }
    fs::remove_all(dir);
}

}  // namespace
