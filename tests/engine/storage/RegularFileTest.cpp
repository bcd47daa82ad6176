/*
 * Checks reading with a size limit and appending with a fixed mode against real files in a
 * temporary folder. The read test walks a table whose rows each create a path, then compares the
 * returned status, reason and text. Append reports through a string instead, where empty means
 * success.
 */
#include "engine/storage/RegularFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::RegularFile;

// Nothing but a regular file is read, and nothing is waited on.
TEST(RegularFileTest, ReadsOnlyRegularFilesWithinTheLimit) {
    enginetest::TempFolder folder("regular-file");
    struct Case {
        const char* name;
        // Called in the loop just before the read, so each row creates its own entry in the shared
        // folder, under a name no other row uses.
        std::function<fs::path()> make;
        RegularFile::Status status;
        // Matched as a substring of the reported reason. An empty one is found in any string, so
        // the Ok and Missing rows check the status alone.
        const char* reason;
    };
    const Case cases[] = {
        {"a regular file", [&] { enginetest::WriteFile(folder.Path() / "a", "text"); return folder.Path() / "a"; },
         RegularFile::Status::Ok, ""},
        {"nothing there", [&] { return folder.Path() / "missing"; }, RegularFile::Status::Missing, ""},
        {"a folder", [&] { fs::create_directories(folder.Path() / "dir"); return folder.Path() / "dir"; },
         RegularFile::Status::Failed, "folder"},
        {"a FIFO without a writer",
         [&] {
             ::mkfifo((folder.Path() / "fifo").c_str(), 0600);
             // Nothing opens the other end, so a plain blocking open for reading would hang the
             // test here.
             return folder.Path() / "fifo";
         },
         RegularFile::Status::Failed, "not a regular file"},
        {"an endless device", [] { return fs::path("/dev/zero"); }, RegularFile::Status::Failed, "not a regular file"},
        {"over the limit", [&] { enginetest::WriteFile(folder.Path() / "big", std::string(11, 'x')); return folder.Path() / "big"; },
         RegularFile::Status::TooLarge, "larger than 10 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With a limit of 10, the 4 bytes of "text" fit, while the file of 11 characters is one
        // byte too long.
        const auto result = RegularFile::Read(c.make(), 10);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.reason.find(c.reason), std::string::npos) << result.reason;
        if (c.status == RegularFile::Status::Ok) {
            EXPECT_EQ(result.text, "text");
        }
    }
}

TEST(RegularFileTest, AppendNarrowsAWiderFileToTheGivenMode) {
    enginetest::TempFolder folder("regular-file");
    const auto path = folder.Path() / "journal";
    enginetest::WriteFile(path, "a\n");
    // Set explicitly because the umask may have removed bits when the file was created; the
    // narrowing to 0600 is only proved if the mode starts wider.
    fs::permissions(path, fs::perms(0666));
    EXPECT_EQ(RegularFile::Append(path, "b\n", fs::perms(0600)), "");
    EXPECT_EQ(enginetest::ReadFile(path), "a\nb\n");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0600));
    EXPECT_NE(RegularFile::Append(folder.Path(), "x", fs::perms(0600)), "") << "a folder is refused";
}

}  // namespace
