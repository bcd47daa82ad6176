/*
 * Checks that the credential store keeps its secrets private, both on disk and in its messages.
 * One case opens the umask fully and reads back the modes of the main file and its backup. The
 * others damage the file, pass a bad value or block the save, then search the error text for the
 * secret. Where a fallback is expected, two saves come first, since the second one puts the
 * earlier value into the backup.
 */
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/StorageError.h"

namespace {

namespace fs = std::filesystem;
using engine::CredentialStore;
using enginetest::WriteFile;

// Distinctive enough that a plain substring search finds it in any message that quotes it.
constexpr const char* Secret = "s3cr3t-T0KEN-value";

// The mask keeps the set-id and sticky bits as well, so a comparison with 0600 also fails if one
// of those is set.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// The umask belongs to the whole process, so the destructor puts it back even when an ASSERT or an
// exception leaves the scope early.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : _old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_old); }

private:
    mode_t _old;
};

class CredentialStoreTest : public ::testing::Test {
protected:
    fs::path Main() const { return _folder.Path() / CredentialStore::FileName; }
    // Appending with += adds no separator, so this names a sibling of the main file; the /
    // operator would name a child.
    fs::path Backup() const { return fs::path(Main()) += ".bak"; }

    enginetest::TempFolder _folder{"credentials"};
};

TEST_F(CredentialStoreTest, SecretsRoundTripInOwnerOnlyFiles) {
    // With no umask at all, only the mode given at creation keeps others out.
    ScopedUmask open(0);
    {
        CredentialStore store(_folder.Path());
        store.Set("session", Secret);
        store.Save();
        store.Set("refresh", "second");
        store.Save();
    }
    EXPECT_EQ(ModeOf(Main()), 0600u);
    EXPECT_EQ(ModeOf(Backup()), 0600u);

    CredentialStore store(_folder.Path());
    EXPECT_EQ(store.Get("session"), Secret);
    EXPECT_EQ(store.Get("refresh"), "second");
    EXPECT_EQ(store.Get("missing"), std::nullopt);
    store.DeleteKey("session");
    store.Save();
    // A fresh store reads the disk, which shows that the deletion was saved and not merely made in
    // memory.
    EXPECT_FALSE(CredentialStore(_folder.Path()).HasKey("session"));
}

TEST_F(CredentialStoreTest, LoadErrorsNeverQuoteAValue) {
    const std::string secret = Secret;
    const std::string cases[] = {
        R"({"version":1,"entries":{"session":")" + secret,               // truncated inside the value
        R"({"version":1,"entries":{"session":")" + secret + R"(" "x":1}})",  // syntax error right after it
        R"({"version":1,"entries":{"session":)" + secret + "}}",          // the value as a bare word
        R"({"version":1,"entries":{"a":")" + secret + R"(","b":5}})",    // wrong type next to it
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged);
        fs::remove_all(_folder.Path());
        {
            CredentialStore store(_folder.Path());
            store.Set("session", "previous");
            store.Save();
            store.Set("session", "current");
            store.Save();
        }
        WriteFile(Main(), damaged);
        std::string reported;
        // The callback runs while the store is being constructed, so the string it fills has to
        // exist before it.
        CredentialStore store(_folder.Path(), [&](const std::string&, const std::string& message) { reported = message; });
        EXPECT_EQ(store.Get("session"), "previous");
        ASSERT_FALSE(store.LastLoadError().empty());
        EXPECT_EQ(reported, store.LastLoadError());
        EXPECT_EQ(store.LastLoadError().find(secret), std::string::npos) << store.LastLoadError();
    }
}

TEST_F(CredentialStoreTest, OtherErrorsNeverQuoteAValue) {
    CredentialStore store(_folder.Path());
    try {
        // The byte 0xff never occurs in UTF-8, so Set refuses the value, and its message must say
        // so without repeating it.
        store.Set("session", std::string(Secret) + "\xff");
        FAIL() << "non-UTF-8 value accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()).find(Secret), std::string::npos) << e.what();
    }
    store.Set("session", Secret);
    // The suffix is appended as plain text, giving a folder named like the temporary file with
    // another folder inside, which Save cannot replace with a file.
    fs::create_directories(fs::path(Main()) += ".tmp/blocker");
    try {
        store.Save();
        FAIL() << "Save should have thrown";
    } catch (const engine::StorageError& e) {
        EXPECT_EQ(std::string(e.what()).find(Secret), std::string::npos) << e.what();
    }
    // The change stays pending after the failure, so a later Save can still write it.
    EXPECT_TRUE(store.HasUnsavedChanges());
}

}  // namespace
