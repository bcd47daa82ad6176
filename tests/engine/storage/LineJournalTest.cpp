/*
 * Checks a journal that appends lines to a text file, keeps that file open between lines, moves it
 * aside under a .1 suffix once it would outgrow a bound, and reports failures through a callback
 * instead of throwing. The cases look at the files only after a Flush or after the journal is
 * destroyed, as lines need not be on disk before that.
 */
#include "engine/storage/LineJournal.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "TempFolder.h"

namespace enginetest {
namespace {

// Only text closed by a line break counts as a line. Whatever follows the last break is dropped,
// so "a\nb" gives just "a" and a half-written last line shows up as a missing one.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::string text = ReadFile(path), line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return lines;
}

TEST(LineJournalTest, LinesGoToOneFileOpenedOnceAndReachTheDiskOnFlush) {
    TempFolder folder("journal");
    // The logs folder does not exist yet; the journal has to create it.
    const auto path = folder.Path() / "logs" / "events.jsonl";
    engine::LineJournal journal(path);
    for (int i = 0; i < 100; ++i) journal.Append("line " + std::to_string(i));
    journal.Flush();
    EXPECT_EQ(journal.OpenCount(), 1);
    const auto lines = Lines(path);
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "line 0");
    EXPECT_EQ(lines.back(), "line 99");
}

TEST(LineJournalTest, ALaterRunAppendsToWhatAnEarlierOneWrote) {
    TempFolder folder("journal");
    // Both journals below are temporaries destroyed at the end of their statements, so the first
    // line is on disk before the second journal opens the file.
    const auto path = folder.Path() / "events.jsonl";
    { engine::LineJournal(path).Append("first run"); }  // closing flushes
    { engine::LineJournal(path).Append("second run"); }
    EXPECT_EQ(Lines(path), (std::vector<std::string>{"first run", "second run"}));
}

TEST(LineJournalTest, PastItsBoundTheFileRotatesSoItCannotGrowForEver) {
    TempFolder folder("journal");
    const auto path = folder.Path() / "events.jsonl";
    const std::string line(99, 'x');  // 100 bytes with its line break
    struct Case {
        const char* name;
        std::string existing;  // what an earlier run left
        int appended;
        size_t current, rotated;
    };
    // Five lines of 100 bytes fill the bound of 500 exactly. The sixth starts a new file, leaving
    // one line current and five rotated. After 23 lines the file has rotated four times, with
    // three lines left over, and the .1 file holds just the latest five. An old file of 601 bytes
    // is moved aside before the new line is written.
    const Case cases[] = {
        {"under the bound", "", 3, 3, 0},
        {"just past it", "", 6, 1, 5},
        {"many times over", "", 23, 3, 5},
        {"an old file already past it", std::string(600, 'o') + "\n", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one path, so a .1 file left by the row before would be counted as this
        // one's.
        std::filesystem::remove(path);
        std::filesystem::remove(path.string() + ".1");
        if (!c.existing.empty()) WriteFile(path, c.existing);
        {
            engine::LineJournal journal(path, 500);
            for (int i = 0; i < c.appended; ++i) journal.Append(line);
        }
        EXPECT_EQ(Lines(path).size(), c.current);
        EXPECT_EQ(std::filesystem::exists(path.string() + ".1") ? Lines(path.string() + ".1").size() : 0u, c.rotated);
        // The check allows one line of overshoot: 500 + 99 + 1 is 600 bytes.
        EXPECT_LE(std::filesystem::file_size(path), 500u + line.size() + 1);
    }
}

TEST(LineJournalTest, AFileThatCannotBeOpenedIsReportedOnceAndNothingThrows) {
    TempFolder folder("journal");
    // A regular file stands where the parent folder should be, so the journal can neither create
    // that folder nor open its file.
    WriteFile(folder.Path() / "blocked", "a file where a folder should be");
    std::vector<std::string> errors;
    engine::LineJournal journal(folder.Path() / "blocked" / "events.jsonl", 500,
                                [&](const std::string& message) { errors.push_back(message); });
    journal.Append("one");
    journal.Append("two");
    journal.Flush();
    // Two appends and a flush met the same failure, yet it was reported once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot open"), std::string::npos) << errors[0];
}

TEST(LineJournalTest, TheFileIsTheOwnersOnlyAndAFifoInItsPlaceIsRefusedWithoutWaiting) {
    TempFolder folder("journal");
    const auto path = folder.Path() / "private" / "events.jsonl";
    {
        engine::LineJournal journal(path);
        journal.Append("secret ids");
    }
    const auto perms = std::filesystem::status(path).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all), std::filesystem::perms::none);

    const auto fifo = folder.Path() / "fifo.jsonl";
    // Opening a FIFO for writing normally waits until someone reads from it. Nobody does here, so
    // a journal that waited would hang this case.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> errors;
    engine::LineJournal journal(fifo, 500, [&](const std::string& message) { errors.push_back(message); });
    journal.Append("never written");
    journal.Flush();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot open"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace enginetest
