/*
 * Checks where the data folder is placed, that it is created for its owner alone, and that one
 * lock at a time can be held on it. Choose is given its three candidates as text, so a table of
 * paths that need not exist covers it. Resolve changes the disk, so its cases work below a
 * temporary folder and read the modes back with stat.
 */
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/StorageError.h"

namespace {

using engine::DataDirectory;

TEST(DataDirectoryTest, ChoosesOverrideThenXdgThenHome) {
    struct Case {
        const char* overrideDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An override is used as given, an XDG folder gets the application's name appended, and a home
    // folder gets .local/share in between. A trailing slash, as in /data/, makes no difference.
    const Case cases[] = {
        {"/srv/parlor", "/data", "/home/ann", "/srv/parlor"},
        {"", "/data", "/home/ann", "/data/puzzle-parlor"},
        {"", "/data/", "/home/ann", "/data/puzzle-parlor"},
        {"", "relative/dir", "/home/ann", "/home/ann/.local/share/puzzle-parlor"},  // XDG wants absolute paths
        {"", "", "/home/ann", "/home/ann/.local/share/puzzle-parlor"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataDirectory::Choose(c.overrideDir, c.xdg, c.home), std::filesystem::path(c.expected))
            << c.overrideDir << " | " << c.xdg << " | " << c.home;
    }
    EXPECT_THROW(DataDirectory::Choose("", "", ""), engine::StorageError);
    // Unlike a relative XDG value, which is skipped, a relative override is accepted and made
    // absolute.
    EXPECT_TRUE(DataDirectory::Choose("rel/dir", "", "").is_absolute());
}

TEST(DataDirectoryTest, ResolveCreatesTheFolderForOwnerOnly) {
    enginetest::TempFolder root("data-dir");
    // Two levels are missing here, so Resolve has to create the parent as well.
    const auto wanted = root.Path() / "deep" / "data";
    const auto folder = DataDirectory::Resolve(wanted.string());
    EXPECT_EQ(folder, wanted);
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(DataDirectory::Resolve(wanted.string()), wanted) << "an existing folder is fine";

    // One found readable to others is narrowed; a shared one (sticky, as /tmp) is left alone.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    DataDirectory::Resolve(wanted.string());
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    const auto shared = root.Path() / "shared";
    std::filesystem::create_directories(shared);
    std::filesystem::permissions(shared, std::filesystem::perms(01777));
    DataDirectory::Resolve(shared.string());
    ASSERT_EQ(::stat(shared.c_str(), &info), 0);
    // The wider mask includes the sticky bit, which the 0777 checks above leave out.
    EXPECT_EQ(info.st_mode & 07777, 01777u);

    enginetest::WriteFile(root.Path() / "plain-file", "x");
    EXPECT_THROW(DataDirectory::Resolve((root.Path() / "plain-file").string()), engine::StorageError);
}

// The folders made on the way to it are the owner's too, whatever the umask would let others do.
TEST(DataDirectoryTest, TheFoldersMadeAboveItAreOwnerOnlyUnderAnyUmask) {
    enginetest::TempFolder root("data-dir-umask");
    const auto wanted = root.Path() / "one" / "two" / "data";
    // With a umask of 0 nothing is taken away from the modes asked for, so a parent created with
    // default permissions would show up as 0777. The old value returns before the checks, so that
    // a failing one cannot leave it changed.
    const mode_t before = ::umask(0);
    DataDirectory::Resolve(wanted.string());
    ::umask(before);
    for (const auto& made : {root.Path() / "one", root.Path() / "one" / "two", wanted}) {
        SCOPED_TRACE(made.string());
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

// One game a data folder: a second lock on it fails, from this process or another, until the
// first is let go.
TEST(DataFolderLockTest, ASecondLockOnTheFolderFailsUntilTheFirstIsReleased) {
    enginetest::TempFolder root("data-lock");
    std::string error;
    auto first = engine::DataFolderLock::TryAcquire(root.Path(), error);
    ASSERT_NE(first, nullptr) << error;
    // While the first lock lives, the attempt yields null and a fixed text that callers can
    // compare with.
    EXPECT_EQ(engine::DataFolderLock::TryAcquire(root.Path(), error), nullptr);
    EXPECT_EQ(error, engine::DataFolderLock::AlreadyHeldError);
    // Destroying the object is what releases the lock.
    first.reset();
    // The lock obtained here is a temporary, released again at the end of the statement. The next
    // attempt fails for a different reason, a folder that does not exist, and its message says so.
    EXPECT_NE(engine::DataFolderLock::TryAcquire(root.Path(), error), nullptr) << error;
    EXPECT_EQ(engine::DataFolderLock::TryAcquire(root.Path() / "missing", error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
