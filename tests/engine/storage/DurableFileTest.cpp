#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/StorageError.h"

namespace {

namespace fs = std::filesystem;
using engine::DurableFile;
using enginetest::ReadFile;
using enginetest::WriteFile;

constexpr fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

DurableFile::Parsed Accept(const std::string&) { return {}; }

// Nothing is written that a load would refuse to read.
TEST(DurableFileTest, AWriteLargerThanALoadReadsIsRefusedAndChangesNothing) {
    enginetest::TempFolder folder("durable");
    DurableFile file(folder.Path() / "f", OwnerOnly, 10);
    file.Write("1234567890");
    EXPECT_THROW(file.Write("12345678901"), engine::StorageError);
    EXPECT_EQ(ReadFile(file.Path()), "1234567890");
    EXPECT_FALSE(fs::exists(file.BackupPath()));

    WriteFile(file.Path(), "12345678901");
    const auto loaded = file.Load(Accept);
    EXPECT_NE(loaded.error.find("larger than 10 bytes"), std::string::npos) << loaded.error;
    EXPECT_EQ(ReadFile(fs::path(file.Path()) += ".corrupt-1"), "12345678901") << "kept aside, not refused";
    file.Write("fits");
    EXPECT_EQ(ReadFile(file.Path()), "fits");
}

// The old backup goes only when a new one takes its place: a write that fails on the way leaves
// both files as they were.
TEST(DurableFileTest, AFailedWriteLeavesTheBackupAsItWas) {
    enginetest::TempFolder folder("durable");
    DurableFile file(folder.Path() / "f", OwnerOnly);
    file.Write("one");
    file.Write("two");
    ASSERT_EQ(ReadFile(file.BackupPath()), "one");
    fs::create_directories(file.NewBackupPath() / "blocker");  // the new backup cannot be made
    EXPECT_THROW(file.Write("three"), engine::StorageError);
    EXPECT_EQ(ReadFile(file.BackupPath()), "one");
    EXPECT_EQ(ReadFile(file.Path()), "two");
    fs::remove_all(file.NewBackupPath());
    file.Write("three");
    EXPECT_EQ(ReadFile(file.BackupPath()), "two");
    EXPECT_FALSE(fs::exists(file.NewBackupPath()));
}

}  // namespace
