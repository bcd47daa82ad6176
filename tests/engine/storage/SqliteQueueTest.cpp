/*
 * Runs a queue of rows kept in an SQLite file through reopening, eviction, damage, unwritable
 * places, snapshots, a command-line tool and a killed process. The file is the state that queue
 * instances share, so a test often lets one instance go out of scope, or opens a second beside it,
 * to see what really reached the disk. Rows come from one helper with numbered values, and another
 * reduces them to those values, so an expected list shows both which rows are left and their
 * order. Error reports are collected through a callback handed to the constructor.
 */
#include "engine/storage/SqliteQueue.h"

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "support/TestPaths.h"

namespace sqlitequeuetest {

namespace fs = std::filesystem;
using engine::QueuedRow;
using engine::SqliteQueue;

// The id of 0 is a placeholder: the tests take the real ids from what Append returns. The number
// runs on from the first argument, so (4, 2) gives value-4 and value-5.
std::vector<QueuedRow> SqliteQueueTestRows(int from, int count) {
    std::vector<QueuedRow> rows;
    for (int i = from; i < from + count; ++i)
        rows.push_back({0, "event", "value-" + std::to_string(i), "{\"n\":\"" + std::to_string(i) + "\"}", "2026-01-01T00:00:00.0000000Z"});
    return rows;
}

std::vector<std::string> SqliteQueueTestValues(const std::vector<QueuedRow>& rows) {
    std::vector<std::string> values;
    for (const auto& row : rows) values.push_back(row.Value);
    return values;
}

// The callback holds a pointer to this object, so it must outlive the queue that reports to it.
// The tests declare it before the queue, which destroys it after the queue.
struct SqliteQueueTestReports {
    std::vector<std::pair<std::string, std::string>> lines;
    engine::StorageErrorReporter Reporter() {
        return [this](const std::string& code, const std::string& message) { lines.emplace_back(code, message); };
    }
};

TEST(SqliteQueueTest, RowsKeepTheirOrderAndIdsAcrossReopeningAndLeaveByTheirIds) {
    enginetest::TempFolder folder("sqlite-queue-order");
    const fs::path file = folder.Path() / "queues.db";
    std::vector<std::int64_t> ids;
    {
        // A capacity of 0 sets no limit; the trim test below stores 250 rows this way.
        SqliteQueue queue(file, "events", 0);
        ASSERT_TRUE(queue.IsPersistent());
        ids = queue.Append(SqliteQueueTestRows(0, 5)).Ids;
        // An ASSERT, since the ids are indexed right after and a short list would be read out of
        // range.
        ASSERT_EQ(ids.size(), 5u);
        // Peek leaves the rows where they are: value-0 is still there after the reopening.
        EXPECT_EQ(SqliteQueueTestValues(queue.Peek(2)), (std::vector<std::string>{"value-0", "value-1"}));
        // Out of order and with an id already gone: only what is still queued counts.
        EXPECT_EQ(queue.Remove({ids[3], ids[1]}, "sent"), 2u);
        EXPECT_EQ(queue.Remove({ids[1]}, "sent"), 0u);
    }
    // The first instance ended with its scope, so rows, ids and counter can come from nowhere but
    // the file.
    SqliteQueue reopened(file, "events", 0);
    const auto rows = reopened.Peek(10);
    EXPECT_EQ(SqliteQueueTestValues(rows), (std::vector<std::string>{"value-0", "value-2", "value-4"}));
    EXPECT_EQ(rows[1], (QueuedRow{ids[2], "event", "value-2", "{\"n\":\"2\"}", "2026-01-01T00:00:00.0000000Z"}));
    // The counter is stored with the rows. The first Remove added 2 and the second, which found
    // nothing, added 0.
    EXPECT_EQ(reopened.Counter("sent"), 2);
    // Sequence ids are never handed out again, even for the last row removed.
    reopened.Remove({ids[4]});
    // With ids 1 to 5, rows 1 and 3 are left here. Taking the highest id present plus one would
    // give 4, which is not above 5, so the check needs a sequence that remembers removed ids.
    const auto next = reopened.Append(SqliteQueueTestRows(9, 1)).Ids;
    EXPECT_GT(next.at(0), ids[4]);

    // The file is the owner's only, and so are its journal files while it is open.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // SQLite deletes these two side files when the last connection closes cleanly, so this
        // must run while the reopened queue is alive.
        struct stat info {};
        ASSERT_EQ(::stat((file.string() + suffix).c_str(), &info), 0) << suffix;
        // The mask drops the file type bits that st_mode also carries and leaves the permissions.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << suffix;
    }
}

TEST(SqliteQueueTest, AFullQueueDropsItsOldestRowsThatAreNotKeptAndCountsThem) {
    enginetest::TempFolder folder("sqlite-queue-full");
    const fs::path file = folder.Path() / "queues.db";
    for (bool persistent : {true, false}) {
        SCOPED_TRACE(persistent);
        // The file and the memory queue must evict alike, so both go through the same checks with
        // a capacity of 4.
        auto queue = persistent ? std::make_unique<SqliteQueue>(file, "full_file", 4) : std::make_unique<SqliteQueue>("full_memory", 4);
        const auto ids = queue->Append(SqliteQueueTestRows(0, 4)).Ids;
        // The two oldest are being sent: room is made from the ones after them.
        const auto result = queue->Append(SqliteQueueTestRows(4, 1), {ids[0], ids[1]});
        EXPECT_EQ(result.Evicted, 1u);
        EXPECT_EQ(SqliteQueueTestValues(queue->Peek(10)), (std::vector<std::string>{"value-0", "value-1", "value-3", "value-4"}));
        // Nothing is marked as kept this time, so value-0 and value-1 go first although the call
        // before spared them.
        EXPECT_EQ(queue->Append(SqliteQueueTestRows(5, 2)).Evicted, 2u);
        EXPECT_EQ(SqliteQueueTestValues(queue->Peek(10)), (std::vector<std::string>{"value-3", "value-4", "value-5", "value-6"}));
        // More rows than the whole queue holds: the newest stay.
        const auto flood = queue->Append(SqliteQueueTestRows(10, 6));
        // Ids come back for the rows that stayed, not for all six that were passed in.
        EXPECT_EQ(flood.Ids.size(), 4u);
        EXPECT_EQ(SqliteQueueTestValues(queue->Peek(10)), (std::vector<std::string>{"value-12", "value-13", "value-14", "value-15"}));
        // The count adds up over the calls: 1, then 2, then 6 for the flood, which pushes out the
        // four queued rows and the first two of its own.
        EXPECT_EQ(queue->Counter(SqliteQueue::EvictedCounter), 9);
    }
}

TEST(SqliteQueueTest, AStoredQueueAboveItsCapacityIsTrimmedOldestFirstAtOpen) {
    enginetest::TempFolder folder("sqlite-queue-trim");
    const fs::path file = folder.Path() / "queues.db";
    // The temporary queue is destroyed at the end of this statement, so the file is closed before
    // the next line opens it with a limit.
    SqliteQueue(file, "events", 0).Append(SqliteQueueTestRows(0, 250));
    SqliteQueue queue(file, "events", 200);
    // 250 rows against a capacity of 200 drop value-0 to value-49, which makes value-50 the
    // oldest.
    EXPECT_EQ(queue.TrimmedAtOpen(), 50u);
    EXPECT_EQ(queue.Count(), 200u);
    EXPECT_EQ(queue.Peek(1).at(0).Value, "value-50");
    EXPECT_EQ(queue.Counter(SqliteQueue::TrimmedCounter), 50);
    // This number belongs to one opening, unlike the counter: the file now holds exactly 200 rows,
    // so a second opening trims nothing.
    EXPECT_EQ(SqliteQueue(file, "events", 200).TrimmedAtOpen(), 0u);
}

TEST(SqliteQueueTest, ADamagedFileIsMovedAsideReportedAndANewQueueStarts) {
    enginetest::TempFolder folder("sqlite-queue-corrupt");
    const fs::path file = folder.Path() / "queues.db";
    // Not a database at all; and a database whose pages were overwritten.
    const std::vector<std::pair<const char*, std::function<void()>>> damages{
        {"not a database", [&] { enginetest::WriteFile(file, std::string(8192, 'x')); }},
        {"overwritten pages",
         [&] {
             // Enough rows to take the file past 8192 bytes, so that there is plenty to overwrite.
             // A failed ASSERT in here leaves the lambda, not the test.
             SqliteQueue(file, "events", 0).Append(SqliteQueueTestRows(0, 300));
             std::string bytes = enginetest::ReadFile(file);
             ASSERT_GT(bytes.size(), 8192u);
             // The first 4096 bytes stay as they were, SQLite's file header among them, so the
             // file still starts like a database and the damage lies further in.
             for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
             enginetest::WriteFile(file, bytes);
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Each damage starts from an empty folder. A .corrupt file left by the round before would
        // satisfy the check below by itself.
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        damage();
        SqliteQueueTestReports reports;
        SqliteQueue queue(file, "events", 200, reports.Reporter());
        // One opening gives one report. The queue that the damage step may have opened has no
        // reporter and adds nothing here.
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_EQ(reports.lines[0].first, SqliteQueue::CorruptCode);
        EXPECT_TRUE(fs::exists(file.string() + ".corrupt"));
        EXPECT_TRUE(queue.IsPersistent());
        EXPECT_EQ(queue.Count(), 0u);
        queue.Append(SqliteQueueTestRows(0, 1));
        // A second instance on the same file finds the new row, so the fresh queue does write to
        // disk and not just to memory.
        EXPECT_EQ(SqliteQueue(file, "events", 200).Count(), 1u);
    }
}

TEST(SqliteQueueTest, AFileThatCannotBeWrittenKeepsTheQueueInMemoryAndIsReported) {
    enginetest::TempFolder folder("sqlite-queue-readonly");
    std::vector<std::pair<const char*, fs::path>> places;
    // A folder in the way of the file's folder: the file can never be made.
    enginetest::WriteFile(folder.Path() / "blocked", "x");
    places.emplace_back("folder is a file", folder.Path() / "blocked" / "queues.db");
    // A read-only folder (root writes anyway, so only for other users).
    if (::geteuid() != 0) {
        fs::create_directories(folder.Path() / "readonly");
        // Read and search rights without write: the folder can be entered, but no file can be made
        // in it.
        fs::permissions(folder.Path() / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
        places.emplace_back("read-only folder", folder.Path() / "readonly" / "queues.db");
    }
    for (const auto& [name, file] : places) {
        SCOPED_TRACE(name);
        SqliteQueueTestReports reports;
        SqliteQueue queue(file, "events", 3, reports.Reporter());
        EXPECT_FALSE(queue.IsPersistent());
        ASSERT_EQ(reports.lines.size(), 1u);
        EXPECT_EQ(reports.lines[0].first, SqliteQueue::UnwritableCode);
        // The memory fallback keeps the rules of a stored queue. Four rows against a capacity of 3
        // evict value-0, removing two by id leaves one, and the eviction is counted.
        const auto ids = queue.Append(SqliteQueueTestRows(0, 4)).Ids;
        EXPECT_EQ(SqliteQueueTestValues(queue.Peek(10)), (std::vector<std::string>{"value-1", "value-2", "value-3"}));
        EXPECT_EQ(queue.Remove({ids[1], ids[2]}), 2u);
        EXPECT_EQ(queue.Count(), 1u);
        EXPECT_EQ(queue.Counter(SqliteQueue::EvictedCounter), 1);
    }
    std::error_code ignored;
    // Write access comes back before the temp folder is cleaned up. For root the folder was never
    // made, and the error code takes that failure without an exception.
    fs::permissions(folder.Path() / "readonly", fs::perms::owner_all, ignored);
}

TEST(SqliteQueueTest, ReadShowsEveryQueueOfAFileWithItsCountersWithoutChangingIt) {
    enginetest::TempFolder folder("sqlite-queue-read");
    const fs::path file = folder.Path() / "queues.db";
    // There is no file yet: Read answers with an empty result instead of throwing.
    EXPECT_FALSE(SqliteQueue::Read(file));
    {
        SqliteQueue events(file, "events", 2);
        SqliteQueue received(file, "received", 0);
        // Three rows against a capacity of 2: value-0 is evicted, which gives the snapshot a
        // counter to show.
        events.Append(SqliteQueueTestRows(0, 3));
        received.Append(SqliteQueueTestRows(7, 1));
    }
    const auto snapshot = SqliteQueue::Read(file);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(SqliteQueueTestValues(snapshot->Rows.at("events")), (std::vector<std::string>{"value-1", "value-2"}));
    EXPECT_EQ(SqliteQueueTestValues(snapshot->Rows.at("received")), (std::vector<std::string>{"value-7"}));
    EXPECT_EQ(snapshot->Counters.at("events").at(SqliteQueue::EvictedCounter), 1);
    // The counters have a member of their own, and this name must not turn up among the queues.
    EXPECT_EQ(snapshot->Rows.count("queue_counters"), 0u);
    enginetest::WriteFile(folder.Path() / "junk.db", "not a database");
    EXPECT_FALSE(SqliteQueue::Read(folder.Path() / "junk.db"));
}

// The tool prints each queue's rows, then its counters, one JSON object a line; the queues
// named, when any are.
TEST(SqliteQueueTest, TheQueuesToolPrintsRowsAndCountersAsJsonLines) {
    enginetest::TempFolder folder("sqlite-queue-tool");
    const fs::path file = folder.Path() / "queues.db";
    {
        // With a capacity of 1 the second row pushes out the first, so the output has id 2 with
        // value-1 and an evicted count of 1. The other queue evicts nothing and prints no counter
        // line.
        SqliteQueue events(file, "events", 1);
        SqliteQueue received(file, "received", 0);
        events.Append(SqliteQueueTestRows(0, 2));
        received.Append(SqliteQueueTestRows(5, 1));
    }
    const auto run = [&](const std::string& arguments) {
        // The arguments follow the closing quote directly. " received" therefore becomes a second
        // argument, while ".missing" joins the path and names a file that does not exist. Error
        // output is merged in so that its message can be checked.
        const std::string command = std::string(PARLOR_QUEUES_TOOL) + " '" + file.string() + "'" + arguments + " 2>&1";
        std::string output;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return output;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        ::pclose(pipe);
        return output;
    };
    // The keys are in alphabetical order, and the metadata is printed as a string with its quotes
    // escaped, not as a nested object. Ids count per queue, so this row has id 1.
    const std::string received = R"({"id":1,"metadata":"{\"n\":\"5\"}","name":"event","queue":"received",)"
                                 R"("stamp":"2026-01-01T00:00:00.0000000Z","value":"value-5"})" "\n";
    EXPECT_EQ(run(""), R"({"id":2,"metadata":"{\"n\":\"1\"}","name":"event","queue":"events",)"
                       R"("stamp":"2026-01-01T00:00:00.0000000Z","value":"value-1"})" "\n" +
                           received + R"({"counter":"evicted","queue":"events","value":1})" "\n");
    EXPECT_EQ(run(" received"), received);
    EXPECT_NE(run(".missing").find("cannot be read"), std::string::npos);
}

// A child appends rows one at a time and reports each id once Append has returned; it is
// killed in the middle of that. Every reported row must be in the file, and the file must open.
TEST(SqliteQueueTest, RowsAppendedBeforeAKillAreAllThereAfterIt) {
    enginetest::TempFolder folder("sqlite-queue-kill");
    const fs::path file = folder.Path() / "queues.db";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // Opened after the fork and in the child alone, because an SQLite connection must not be
        // carried across a fork.
        SqliteQueue queue(file, "events", 0);
        for (int i = 0;; ++i) {
            const std::int64_t id = queue.Append(SqliteQueueTestRows(i, 1)).Ids.at(0);
            // Eight bytes fit in one atomic pipe write, so the parent never reads half an id. On
            // failure _exit skips the destructors and test teardown copied from the parent.
            if (::write(pipeFds[1], &id, sizeof id) != sizeof id) ::_exit(3);
        }
    }
    ::close(pipeFds[1]);
    std::vector<std::int64_t> acknowledged;
    pollfd readable{pipeFds[0], POLLIN, 0};
    // Ends after 300 ids, after 20 seconds of silence, or when the child dies: the parent has
    // closed its own write end, so read then returns 0 and breaks the loop.
    while (acknowledged.size() < 300 && ::poll(&readable, 1, 20000) > 0) {
        std::int64_t id = 0;
        if (::read(pipeFds[0], &id, sizeof id) != sizeof id) break;
        acknowledged.push_back(id);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    // Proves that the signal ended the child. SIGKILL runs no destructors, so its queue was never
    // closed.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(acknowledged.size(), 300u) << "the child stopped appending";

    SqliteQueueTestReports reports;
    SqliteQueue reopened(file, "events", 0, reports.Reporter());
    EXPECT_TRUE(reports.lines.empty());
    const auto rows = reopened.Peek(reopened.Count());
    // The child may have stored more rows than the parent read before the signal, so more is fine
    // and fewer is not.
    ASSERT_GE(rows.size(), acknowledged.size());
    // Peek gives the oldest rows first, so the reported ids must match from the start without a
    // gap.
    for (std::size_t i = 0; i < acknowledged.size(); ++i) EXPECT_EQ(rows[i].Id, acknowledged[i]);
}

}  // namespace sqlitequeuetest
