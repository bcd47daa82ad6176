/*
 * Exercises writing in the background at two levels: SnapshotWriter with a fake write function,
 * and PreferencesStore with its background writer and real files. Snapshots pass from Submit to
 * the write function, and the outcome comes back through Flush and the result handler as a string
 * that is empty on success. Tests that depend on timing hold a write open instead of sleeping, so
 * which snapshots are pending is certain.
 */
#include "engine/storage/SnapshotWriter.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/StorageError.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferencesStore;
using engine::SnapshotWriter;

// A write that can be held at its start, so a test knows which snapshots arrive while one runs.
struct HeldWrites {
    // Must run on another thread than the test's: while held it blocks until Release, which the
    // test calls after Submit has returned. The wait gives up the mutex, so WaitUntilStarted and
    // Release can take it meanwhile.
    void Write(const std::string& snapshot) {
        std::unique_lock lock(mutex);
        started = true;
        changed.notify_all();
        changed.wait(lock, [this] { return !held; });
        // Thrown before the push_back, so a failed snapshot never shows up in Written, and this
        // text is what Flush is expected to return.
        if (snapshot == "bad") throw std::runtime_error("No space left on device");
        written.push_back(snapshot);
    }
    void WaitUntilStarted() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return started; });
    }
    void Release() {
        std::lock_guard lock(mutex);
        held = false;
        changed.notify_all();
    }
    std::vector<std::string> Written() {
        std::lock_guard lock(mutex);
        return written;
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool held = true;
    // Never reset, so WaitUntilStarted only tells that the first write has begun.
    bool started = false;
    std::vector<std::string> written;
};

TEST(SnapshotWriterTest, SnapshotsHandedOverDuringAWriteCostOneMoreWriteOfTheNewest) {
    // Declared before the writer, so it is destroyed after it and the callback's reference stays
    // valid for the writer's whole life.
    HeldWrites writes;
    SnapshotWriter writer([&](const std::string& s) { writes.Write(s); });
    writer.Submit("1");
    writes.WaitUntilStarted();
    // "1" is being written, so these three wait: "3" replaces "2" and "4" replaces "3", leaving
    // two writes in total.
    for (const char* s : {"2", "3", "4"}) writer.Submit(s);
    writes.Release();
    EXPECT_EQ(writer.Flush(), "");
    EXPECT_EQ(writes.Written(), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(writer.WritesDone(), 2u);
}

TEST(SnapshotWriterTest, EachOutcomeReachesTheHandlerAndFlushReturnsTheLast) {
    HeldWrites writes;
    writes.held = false;
    std::mutex mutex;
    std::vector<std::string> outcomes;
    SnapshotWriter writer([&](const std::string& s) { writes.Write(s); });
    // Installed before the first Submit so that no outcome is missed. The handler takes a lock
    // because it may run on a different thread from the test.
    writer.SetResultHandler([&](const std::string& error) {
        std::lock_guard lock(mutex);
        outcomes.push_back(error);
    });
    writer.Submit("bad");
    EXPECT_EQ(writer.Flush(), "No space left on device");
    writer.Submit("good");
    EXPECT_EQ(writer.Flush(), "");
    std::lock_guard lock(mutex);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"No space left on device", ""}));
    EXPECT_EQ(writes.Written(), (std::vector<std::string>{"good"}));
}

TEST(SnapshotWriterTest, StoppingWritesWhatIsPending) {
    HeldWrites writes;
    {
        SnapshotWriter writer([&](const std::string& s) { writes.Write(s); });
        writer.Submit("1");
        writes.WaitUntilStarted();
        writer.Submit("2");
        // Has to come before the closing brace: the writer's destructor finishes pending work, and
        // a write still held would block it forever.
        writes.Release();
    }
    EXPECT_EQ(writes.Written(), (std::vector<std::string>{"1", "2"}));
}

class BackgroundStoreTest : public ::testing::Test {
protected:
    fs::path Main() const { return _folder.Path() / PreferencesStore::FileName; }
    // Opens a second store on the same folder, so the value comes from the file and not from the
    // memory of the store under test. A missing key gives -1.
    std::int32_t OnDisk(const std::string& key) const { return PreferencesStore(_folder.Path()).GetInt(key, -1); }

    enginetest::TempFolder _folder{"prefs-background"};
};

// Saves of one frame are only marked; the frame's hand-over writes them once, and the store's
// end writes what is marked.
TEST_F(BackgroundStoreTest, MarkedSavesAreWrittenOnceAtTheHandOverAndAtTheEnd) {
    {
        PreferencesStore store(_folder.Path());
        store.StartBackgroundWriter();
        for (int chain = 1; chain <= 5; ++chain) {
            store.SetInt("chain", chain);
            store.SaveLater();
        }
        EXPECT_FALSE(fs::exists(Main())) << "a mark wrote";
        EXPECT_TRUE(store.HasUnsavedChanges());
        store.HandOverPending();
        // Changes count as saved from the hand-over on, before Flush has confirmed the write.
        EXPECT_FALSE(store.HasUnsavedChanges());
        EXPECT_EQ(store.Flush(), "");
        EXPECT_EQ(store.BackgroundWrites(), 1u);
        EXPECT_EQ(OnDisk("chain"), 5);

        store.HandOverPending();
        EXPECT_EQ(store.Flush(), "");
        EXPECT_EQ(store.BackgroundWrites(), 1u) << "nothing marked, nothing written";

        // Marked but neither handed over nor flushed, so only the store's destructor can bring the
        // 6 to disk.
        store.SetInt("chain", 6);
        store.SaveLater();
    }
    EXPECT_EQ(OnDisk("chain"), 6);
}

TEST_F(BackgroundStoreTest, AFileThatCannotBeReadStaysRefusedThroughTheWriter) {
    // Puts a non-empty folder where the preferences file belongs, which makes reading it fail; the
    // inner folder later shows that nothing replaced it.
    fs::create_directories(Main() / "inside");
    PreferencesStore store(_folder.Path());
    store.StartBackgroundWriter();
    std::vector<std::string> outcomes;
    std::mutex mutex;
    store.SetWriteResultHandler([&](const std::string& error) {
        std::lock_guard lock(mutex);
        outcomes.push_back(error);
    });
    for (int attempt = 0; attempt < 2; ++attempt) {
        store.SetInt("lives", attempt);
        store.SaveLater();
        // No HandOverPending comes first, so Flush itself has to take along the marked save.
        const std::string error = store.Flush();
        EXPECT_NE(error.find("not overwritten"), std::string::npos) << error;
    }
    EXPECT_THROW(store.Save(), engine::StorageError) << "a synchronous save reports it too";
    EXPECT_TRUE(fs::is_directory(Main() / "inside"));
    // The handler refers to outcomes and mutex, which are declared after the store and therefore
    // destroyed before it. Detaching it keeps a write at the store's end from reaching them.
    store.SetWriteResultHandler({});
    std::lock_guard lock(mutex);
    // Two flushed attempts plus the synchronous Save, which reports to the handler besides
    // throwing.
    ASSERT_EQ(outcomes.size(), 3u);
    for (const auto& outcome : outcomes) EXPECT_EQ(outcome, outcomes.front());
}

}  // namespace
