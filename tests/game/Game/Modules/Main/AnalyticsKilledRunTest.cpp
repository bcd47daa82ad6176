/*
 * Runs the real executable as a child process, kills it in mid-level, then starts the game inside
 * the test on the same data directory. What passes between the two runs is what the first left on
 * disk: its journal lines are the record of what was reported. The second run must end the killed
 * session exactly once and deliver the events still queued. The child must be dead and reaped
 * before the journal is read for the last time and the second start begins.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/AnalyticsService/AnalyticsService.h"
#include "Services/GameAnalyticsService/GameAnalyticsService.h"
#include "Services/Satori/SatoriAnalytics.h"
#include "Services/Satori/SatoriService.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/storage/SqliteQueue.h"
#include "support/AnalyticsJournal.h"
#include "support/BootSceneFixture.h"
#include "support/TestPaths.h"

// POSIX leaves the declaration of this variable to the program; it passes the test's environment
// on to the child.
extern char** environ;

namespace parlor::analyticskilledruntest {

namespace fs = std::filesystem;

// The reports in the queues so far; none before the run has made them.
std::vector<nlohmann::json> KilledRunLines(const fs::path& dataDir) { return ::parlor::test::JournalLinesIfAny(dataDir); }

bool KilledRunHas(const std::vector<nlohmann::json>& lines, const std::string& name) {
    for (const auto& line : lines)
        if (line.value("name", "") == name) return true;
    return false;
}

using AnalyticsKilledRunTest = ::parlor::test::BootSceneTest;

// The executable plays into a level and is killed there; the next start on its data reports the
// killed session's end, and every event the killed run handed to the game-analytics SDK reaches
// its back end.
TEST_F(AnalyticsKilledRunTest, ARunKilledMidLevelIsEndedAtTheNextStartWithItsQueuedEventsDelivered) {
    // Named strings, because argv takes mutable char pointers into them and they must stay alive
    // until the spawn call returns.
    std::string program = PARLOR_APP_PATH, headless = "--headless", dataFlag = "--data-dir", dir = data.Root().string(),
                scriptFlag = "--script", script = (fs::path(PARLOR_TEST_FIXTURES) / "PlayScripts" / "column_sort_level_held.play").string();
    std::vector<char*> argv{program.data(), headless.data(), dataFlag.data(), dir.data(), scriptFlag.data(), script.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's output to /dev/null, so that it doesn't mix with the test's own.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    // Killed once the level has started, and a little later, in the middle of its frames.
    std::vector<nlohmann::json> killed;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    // Ends on the event or at the deadline without telling them apart; the check after the kill
    // reports a level that never started.
    while (std::chrono::steady_clock::now() < deadline && !KilledRunHas(killed, "LevelStarted")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        killed = KilledRunLines(data.Root());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(child, SIGKILL);
    // Waits until the process is really gone, so nothing more is written to its data. The status
    // also shows whether the signal ended it or it had exited by itself.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed";
    // Read again, since the child went on reporting after the last poll. The size of this list
    // later marks where the second run's lines begin.
    killed = KilledRunLines(data.Root());
    ASSERT_TRUE(KilledRunHas(killed, "LevelStarted")) << "the level never started";
    std::string killedSession;
    std::map<std::string, int> killedCustom;
    for (const auto& line : killed) {
        if (line.value("name", "") == "SessionStarted") killedSession = line["record"].value("session_id", "");
        // Counts the events by name, for the comparison with what the back end received.
        if (line.contains("fields") && line.contains("value")) ++killedCustom[line["name"].get<std::string>()];
    }
    ASSERT_FALSE(killedSession.empty());
    ASSERT_EQ(std::count_if(killed.begin(), killed.end(), [](const nlohmann::json& line) { return ::parlor::test::IsLevelReport(line, "start"); }),
              1);

    Build();
    ASSERT_LT(RunToMainMenu(), 5.0);
    Tick(30);
    MainThreadHelper::Instance().Update();

    const auto lines = ::parlor::test::JournalEvents(data.Root());
    int ends = 0;
    // Skips the lines the killed run left. Matching the session id as well keeps the end of any
    // other session out of the count.
    for (std::size_t i = killed.size(); i < lines.size(); ++i)
        ends += lines[i].value("name", "") == "SessionEnded" && lines[i]["record"].value("session_id", "") == killedSession;
    EXPECT_EQ(ends, 1) << "the killed session is ended once";

    auto& gameAnalytics = Find<GameAnalyticsService>();
    // Its back end takes the outbox on its timer.
    EXPECT_TRUE(TickUntil([&] { return gameAnalytics.Sdk().Outbox().Count() == 0u; }, 180)) << "the outbox is flushed";
    EXPECT_EQ(Find<SatoriService>().GetSatoriAnalytics()->Queue().Count(), 0u);
    std::map<std::string, int> received;
    for (const auto& row : gameAnalytics.Received()) {
        if (row.Name != GameAnalyticsSdk::DesignKind) continue;
        ++received[nlohmann::json::parse(row.Value).value("event_id", "")];
    }
    // At least, not exactly, because the second run can send events of the same name. A name that
    // never arrived is created here with a count of 0 and fails the check.
    for (const auto& [name, count] : killedCustom) EXPECT_GE(received[name], count) << name << " lost";
}

}  // namespace parlor::analyticskilledruntest
