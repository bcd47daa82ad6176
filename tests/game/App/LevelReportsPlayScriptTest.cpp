/*
 * Plays whole scripts in the built game, then checks the analytics journal each run leaves in its
 * data folder. Play runs the process on a subfolder of the test folder and hands that folder back
 * for the journal helpers, which pick records by report kind or event name. The checks tie two
 * sorts of record together: a progression report and the level event for the same moment must
 * carry one event id.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/AnalyticsJournal.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestFolder.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, on the scripts a player's levels end in: column sort's first level
// won and the next one quit, and triple match's second level lost on time, played on and won.
// What each level reported is read back from the run's reports.
class LevelReportsPlayScriptTest : public ::testing::Test {
protected:
    void SetUp() override { dir = parlor::test::FreshTestFolder("parlor-level-reports"); }
    void TearDown() override { fs::remove_all(dir); }

    // Each call in a test needs its own name, or two runs would write to one data folder and their
    // records would mix. A null save leaves the folder empty, as for a new player. The folder is
    // returned even when the run failed, because the checks here are EXPECTs.
    fs::path Play(const char* name, const char* save, const char* script) {
        const fs::path data = dir / name;
        fs::create_directories(data);
        if (save) parlor::test::InstallPlayScriptSave(save, data);
        const std::string path = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + script;
        const parlor::test::CommandRun run = parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH +
                                                                "' --headless --data-dir '" + data.string() + "' --script '" + path + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(std::string(script) + " passed"), std::string::npos) << run.output;
        return data;
    }
    // Progression reports keep the id under "fields", while the level events have it at the top
    // level, where the callers read it directly.
    static std::string EventId(const nlohmann::json& progressionLine) { return progressionLine["fields"].value("event_id", ""); }

    fs::path dir;
};

TEST_F(LevelReportsPlayScriptTest, AWinAWinAfterAPlayOnAndAQuitEachReportTheirLevel) {
    const fs::path column = Play("column", nullptr, "column_sort_next_level.play");
    const auto starts = parlor::test::JournalLevelReports(column, "start");
    const auto started = parlor::test::JournalEvents(column, "LevelStarted");
    // Both sizes are asserted before the loop because it indexes the two lists in step.
    ASSERT_EQ(starts.size(), 2u);
    ASSERT_EQ(started.size(), 2u);
    for (std::size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        // The report numbers levels from 1 in text and the event does so as a number: i = 0 gives
        // "Level_1" and 1, i = 1 gives "Level_2" and 2.
        EXPECT_EQ(starts[i]["progression"][0], "Level_" + std::to_string(i + 1)) << "one level won before the second";
        EXPECT_EQ(starts[i]["score"], 0);
        EXPECT_EQ(starts[i]["fields"]["gameplayId"], "ColumnSort");
        EXPECT_EQ(started[i].value("event_id", ""), EventId(starts[i])) << "the start's twin";
        EXPECT_EQ(started[i]["metadata"]["level_global_number"], static_cast<int>(i + 1));
        EXPECT_EQ(started[i]["metadata"]["gameplay"], "column_sort");
    }
    const auto ends = parlor::test::JournalEvents(column, "LevelEnded");
    // The order matters further down: ends[0], the win, is paired with the "complete" report and
    // ends[1], the quit, with the "abandon" one.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0]["record"]["outcome"], "completed");
    EXPECT_EQ(ends[1]["record"]["outcome"], "abandoned");

    const auto won = parlor::test::JournalLevelReports(column, "complete");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0]["progression"][0], "Level_1");
    // The score follows the outcome: 0 in both starts, 1 for this win, -1 for the quit below.
    EXPECT_EQ(won[0]["score"], 1);
    EXPECT_EQ(EventId(won[0]), ends[0].value("event_id", ""));
    // The default of 0 makes a missing count fail the check as well.
    EXPECT_GT(won[0]["fields"].value("numberOfMoves", 0), 0);
    EXPECT_TRUE(won[0]["fields"].contains("moveHistory_0"));
    // The report and the event name this count differently, but both must give the same number.
    EXPECT_EQ(won[0]["fields"]["numberOfItemClicks"], ends[0]["record"]["item_click_count"]);
    // The screen's touches of the level, sampled each frame, with the time since the previous one.
    EXPECT_GT(won[0]["fields"].value("numberOfScreenClicks", 0), 0);
    EXPECT_EQ(won[0]["fields"]["numberOfScreenClicks"], ends[0]["record"]["screen_click_count"]);
    EXPECT_TRUE(won[0]["fields"].contains("screenClickHistory_0"));
    EXPECT_TRUE(won[0]["fields"].contains("screenClickIntervalMsHistory_0"));

    const auto quit = parlor::test::JournalLevelReports(column, "abandon");
    ASSERT_EQ(quit.size(), 1u);
    EXPECT_EQ(quit[0]["progression"][0], "Level_2");
    EXPECT_EQ(quit[0]["score"], -1);
    EXPECT_EQ(EventId(quit[0]), ends[1].value("event_id", ""));
    const auto lives = parlor::test::JournalEvents(column, "LivesInteracted");
    ASSERT_EQ(lives.size(), 1u) << "the quit cost its life, the win none";
    EXPECT_EQ(lives[0]["record"]["reason"], "levelAbandoned");
    EXPECT_EQ(lives[0]["metadata"]["level_global_number"], 2) << "the quit level's context";

    const fs::path triple = Play("triple", "triple_match_second_level.json", "triple_match_out_of_time.play");
    const auto tripleEnds = parlor::test::JournalEvents(triple, "LevelEnded");
    // One level gives two ends here, since running out of time already writes one before the
    // play-on is bought.
    ASSERT_EQ(tripleEnds.size(), 2u) << "the loss before the play-on, then the win";
    EXPECT_EQ(tripleEnds[0]["record"]["failure_reason"], "time_ran_out");
    EXPECT_EQ(tripleEnds[1]["record"]["outcome"], "completed");
    const auto playOns = parlor::test::JournalEvents(triple, "play_on:activated");
    ASSERT_EQ(playOns.size(), 1u);
    EXPECT_EQ(playOns[0]["fields"]["gameplay"], "TripleMatch") << "with the level's context";
    EXPECT_EQ(playOns[0]["fields"]["activation_method"], "Purchase");
    const auto tripleWon = parlor::test::JournalLevelReports(triple, "complete");
    ASSERT_EQ(tripleWon.size(), 1u);
    EXPECT_EQ(EventId(tripleWon[0]), tripleEnds[1].value("event_id", "")) << "the win carries the second end's id";
    // The first end therefore exists only as an event: two LevelEnded records stand against one
    // "complete" report and no "fail" report.
    EXPECT_TRUE(parlor::test::JournalLevelReports(triple, "fail").empty()) << "the play-on saved the level";
}

}  // namespace
