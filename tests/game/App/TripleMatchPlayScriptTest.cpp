#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "support/PlayScriptSaves.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
    const char* save;
    const char* script;
    std::vector<const char*> pictures;
};

// The executable, headless, from the main menu's grid: the first shipped triple-match level's
// tutorial played through to its win by taps on the highlighted items (taps by id land where the
// field camera shows them while the tutorial's cameras are on), the fourth level won by taps on
// its items (pictured at rest, mid-collect and at the win), and the 27th lost by seven items of
// seven kinds filling the tray, up to the play-on offer and back home. The fourth level's win is
// journalled with the seconds its 120 s clock had left.
TEST(TripleMatchPlayScriptTest, ShippedLevelsAreWonByTapsOnItemsAndAFullTrayReachesThePlayOnOffer) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-triple-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string app = std::string("'") + PARLOR_APP_PATH + "' --headless";
    const ScriptRun runs[] = {
        {"triple_match_unlocked.json", "triple_match_tutorial.play",
         {"triple_match_tutorial_highlight.png", "triple_match_tutorial_goals.png", "triple_match_tutorial_win.png"}},
        {"triple_match_level_4.json", "triple_match_win.play",
         {"triple_match_rest.png", "triple_match_collect.png", "triple_match_win.png"}},
        {"triple_match_level_27.json", "triple_match_lose.play", {"triple_match_full_tray.png"}},
    };
    for (const ScriptRun& run : runs) {
        SCOPED_TRACE(run.script);
        const fs::path data = dir / run.script;
        parlor::test::InstallPlayScriptSave(run.save, data);
        const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + run.script;
        const parlor::test::CommandRun result =
            parlor::test::Shell("cd '" + dir.string() + "' && " + app + " --data-dir '" + data.string() + "' --script '" + script + "'");
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find(std::string(run.script) + " passed"), std::string::npos) << result.output;
        for (const char* picture : run.pictures) {
            EXPECT_TRUE(fs::exists(dir / picture)) << picture;
            if (fs::exists(dir / picture)) {
                EXPECT_GT(fs::file_size(dir / picture), 1000u) << picture;
            }
        }
    }
    std::ifstream journal(dir / "triple_match_win.play" / "analytics" / "events.jsonl");
    ASSERT_TRUE(journal) << "no analytics journal";
    int wins = 0;
    for (std::string line; std::getline(journal, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        if (event.value("name", "") != "level_complete") continue;
        ++wins;
        const nlohmann::json& fields = event.at("fields");
        ASSERT_TRUE(fields.contains("time_left")) << line;
        ASSERT_TRUE(fields.at("time_left").is_number_integer()) << line;
        EXPECT_GT(fields.at("time_left").get<int>(), 0) << line;
        EXPECT_LE(fields.at("time_left").get<int>(), 120) << line;
    }
    EXPECT_EQ(wins, 1);
    fs::remove_all(dir);
}

}  // namespace
