/*
 * Checks that analytics survive a SIGKILL, using the real executable. A first run wins a level and
 * is killed while it idles, then a second run starts on the same data folder. Snapshots of the
 * shared SQLite file, taken after the kill and after the second run, are compared queue by queue:
 * a row that was waiting or received at the kill must still be in one of those two tables. The
 * journal is read last, for the reports of the won level.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/CrashlyticsService/InProcessCrashSdk.h"
#include "Services/FirebaseService/AppAnalyticsSdk.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/GameAnalyticsService/GameAnalyticsSdk.h"
#include "Services/GameAnalyticsService/GameAnalyticsService.h"
#include "Services/Satori/LocalLiveOpsBackend.h"
#include "Services/Satori/SatoriEventQueue.h"
#include "Services/Satori/SatoriService.h"
#include "engine/storage/SqliteQueue.h"
#include "support/AnalyticsJournal.h"
#include "support/Shell.h"
#include "support/TestFolder.h"
#include "support/TestPaths.h"

namespace parlor::analyticsqueueskillapptest {

namespace fs = std::filesystem;

using Row = std::tuple<std::string, std::string, std::string>;  // name, value, stamp

// Each queue of the file (its waiting rows and what its back end received), by queue.
struct KilledRunQueue {
    const char* waiting;
    const char* received;
};
const KilledRunQueue KilledRunQueues[] = {
    {GameAnalyticsSdk::OutboxTable, GameAnalyticsService::ReceivedTable},
    {AppAnalyticsSdk::OutboxTable, FirebaseService::ReceivedTable},
    {InProcessCrashSdk::OutboxTable, CrashlyticsService::ReceivedTable},
    {SatoriEventQueue::TableName, LocalLiveOpsBackend::ReceivedTableName},
};

// A table absent from the snapshot gives an empty set. Rows are compared by name, value and stamp,
// so a row is recognised after moving from the waiting table to the received one; identical rows
// count once.
std::set<Row> KilledRunRows(const engine::SqliteQueue::Snapshot& snapshot, const char* table) {
    std::set<Row> rows;
    if (auto found = snapshot.Rows.find(table); found != snapshot.Rows.end())
        for (const auto& row : found->second) rows.emplace(row.Name, row.Value, row.Stamp);
    return rows;
}

class AnalyticsQueuesKillAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = ::parlor::test::FreshTestFolder("parlor-queues-kill");
        // Only this subfolder is handed to the app as its data; the script, log and pid file stay
        // beside it.
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Data() const { return dir / "data"; }

    fs::path dir;
};

TEST_F(AnalyticsQueuesKillAppTest, ARunKilledAfterALevelLosesNothingFromAnyQueueByTheNextStart) {
    // Column sort's first level won (its level report says so), then the win pop-up left standing
    // until the kill.
    std::ifstream won(fs::path(PARLOR_TEST_FIXTURES) / "PlayScripts" / "column_sort_win.play");
    std::string script;
    for (std::string line; std::getline(won, line);) {
        script += line + "\n";
        // The marker line is copied before the loop stops, so the run still checks for the pop-up
        // before the long wait begins.
        if (line == "expect screen WinMinigamePopup") break;
    }
    std::ofstream(dir / "killed.play") << script << "wait 600s\n";
    // The app runs in the background with its output sent to a file, so the shell can return while
    // the level is played. The status checked below therefore covers the launch only; the pid file
    // is what the kill needs.
    const auto started = ::parlor::test::Shell("cd '" + dir.string() + "' && ('" + PARLOR_APP_PATH + "' --headless --data-dir '" + Data().string() +
                                               "' --script killed.play > run.log 2>&1 & echo $! > run.pid)");
    ASSERT_EQ(started.status, 0) << started.output;
    std::string pid;
    std::ifstream(dir / "run.pid") >> pid;
    ASSERT_FALSE(pid.empty());
    bool won_ = false;
    // Up to 600 tries with 100 ms pauses, so about a minute. The app is still writing, so a file
    // that is missing or cannot be read yet just means another try.
    for (int attempt = 0; attempt < 600 && !won_; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!fs::exists(Data() / SatoriService::QueueFileName)) continue;
        const auto snapshot = engine::SqliteQueue::Read(Data() / SatoriService::QueueFileName);
        if (!snapshot) continue;
        // Both tables are searched because the winning report may already have moved from the
        // outbox to the received side.
        for (const char* table : {GameAnalyticsSdk::OutboxTable, GameAnalyticsService::ReceivedTable})
            for (const auto& [name, value, stamp] : KilledRunRows(*snapshot, table)) won_ |= value.find("\"outcome\":\"complete\"") != std::string::npos;
    }
    ::parlor::test::Shell("kill -9 " + pid + "; while kill -0 " + pid + " 2>/dev/null; do sleep 0.05; done");
    std::ifstream logFile(dir / "run.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    // Asserted only after the kill, so a run that never won leaves no process behind and its full
    // log can be shown.
    ASSERT_TRUE(won_) << "the level was not won before the kill:\n" << log;

    // Read once the process is gone, so no row can move between tables while the baseline is
    // taken.
    const auto killed = engine::SqliteQueue::Read(Data() / SatoriService::QueueFileName);
    ASSERT_TRUE(killed);
    // No script this time: the 400 frames only give the queues time to send what they were left.
    const auto next = ::parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --frames 400 --data-dir '" +
                                            Data().string() + "' 2>&1");
    ASSERT_EQ(next.status, 0) << next.output;
    const auto after = engine::SqliteQueue::Read(Data() / SatoriService::QueueFileName);
    ASSERT_TRUE(after);
    for (const auto& queue : KilledRunQueues) {
        SCOPED_TRACE(queue.waiting);
        std::set<Row> before = KilledRunRows(*killed, queue.waiting);
        const std::set<Row> receivedBefore = KilledRunRows(*killed, queue.received);
        before.insert(receivedBefore.begin(), receivedBefore.end());
        // Keeps the loss check from passing on nothing: with no rows before, none could be lost.
        EXPECT_FALSE(before.empty()) << "the killed run queued something here";
        const std::set<Row> received = KilledRunRows(*after, queue.received);
        const std::set<Row> waiting = KilledRunRows(*after, queue.waiting);
        std::size_t lost = 0;
        // Each comparison adds 0 or 1. Of five rows, three received and two still waiting give 0;
        // a row found in neither table adds 1.
        for (const Row& row : before) lost += !received.contains(row) && !waiting.contains(row);
        EXPECT_EQ(lost, 0u) << "of " << before.size();
    }
    // The stand-ins' back ends drained what the killed run left them.
    for (const char* outbox : {GameAnalyticsSdk::OutboxTable, AppAnalyticsSdk::OutboxTable, InProcessCrashSdk::OutboxTable}) {
        std::size_t left = 0;
        // Counts only rows that were waiting at the kill, so anything the second run queued itself
        // does not matter. The Satori queue is not in this list: its rows may still be waiting, as
        // long as none is lost.
        for (const Row& row : KilledRunRows(*killed, outbox)) left += KilledRunRows(*after, outbox).contains(row);
        EXPECT_EQ(left, 0u) << outbox;
    }
    // The won level's reports, custom and typed: its win and the taps on its rods.
    EXPECT_EQ(::parlor::test::JournalLevelReports(Data(), "complete").size(), 1u);
    // Both runs write to the same journal, so the exact count would also be wrong if the second
    // start reported these taps again.
    EXPECT_EQ(::parlor::test::JournalEvents(Data(), "GameElementTouched").size(), 4u);
}

}  // namespace parlor::analyticsqueueskillapptest
