/*
 * Checks how typed values are laid out in a preferences store and how failed saves are reported,
 * by running PrefsStorageService over three stores: one in memory, one whose Save throws on
 * demand, and one on disk with a background writer. The tests keep their own pointer to each
 * store, so they can look at it or steer it behind the service's back. Failed saves show up as a
 * false result and as entries in the CrashlyticsService, which the fixtures count by title. With
 * the background writer the outcome arrives later, so those tests use Flush, Tick or a pause to
 * bring it forward.
 */
#include "Services/StorageService/PrefsStorageService.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/StorageService/StorageJsonCodec.h"
#include "engine/core/Application.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/StorageError.h"
#include "support/GlobalContextFixture.h"
#include "support/TempAssetFolder.h"

namespace parlor::storagetest {

// It has no JSON mapping of its own, so the library stores the underlying number and SuperHard
// becomes 2.
enum class Difficulty { Normal, Hard, SuperHard };

// The macro supplies both JSON conversions, and reading throws when a key is absent. The library
// sorts object keys, so the stored text has Level before Name despite the order here.
struct Profile {
    std::string Name;
    int Level = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Profile, Name, Level)
};

class PrefsStorageServiceTest : public test::GlobalContextTest {
protected:
    void SetUp() override {
        AddService<CrashlyticsService>();
        storage = &AddService<PrefsStorageService>(prefs);
        Boot();
    }
    // The store's own form of a key: "i:<int>", "f:<float>", "s:<text>" or "missing".
    std::string Raw(const std::string& key) const {
        // The stored type is found by probing: a getter asked for the wrong type hands back its
        // default, so a default that no case stores marks a miss. For -42 GetString returns
        // "\x01", then GetInt returns -42, giving "i:-42". A missing key must be ruled out first,
        // or it would fall through and look like a float.
        if (!prefs->HasKey(key)) return "missing";
        if (std::string text = prefs->GetString(key, "\x01"); text != "\x01") return "s:" + text;
        if (std::int32_t value = prefs->GetInt(key, INT_MIN); value != INT_MIN) return "i:" + std::to_string(value);
        return "f:" + nlohmann::json(prefs->GetFloat(key, 0)).dump();
    }
    std::vector<CrashlyticsService::Report> Reports() { return Service<CrashlyticsService>().Reports(); }

    std::shared_ptr<engine::MemoryPreferences> prefs = std::make_shared<engine::MemoryPreferences>();
    PrefsStorageService* storage = nullptr;
};

TEST_F(PrefsStorageServiceTest, ValuesAreStoredInTheFormOfTheirExactType) {
    // One row writes a value, names the raw form it must take, and reads it back, possibly as
    // another type. Results are compared as text so that one table can hold every type.
    struct Case {
        const char* name;
        std::function<void(IStorageService&)> write;  // under "k"; none leaves the key missing
        std::string stored;                           // Raw("k") afterwards
        std::function<std::string(IStorageService&)> read;
        std::string expected;
        bool reported = false;  // one "StorageDeserializeError" for "k"
    };
    // Prints a result as JSON, so true becomes "true" and a list {1, 2} becomes "[1,2]".
    auto text = [](auto value) { return nlohmann::json(value).dump(); };
    // The C++ type picks the form: 32-bit integers, floats, bools and strings are stored directly,
    // the other types here as JSON text. Reading follows the requested type too, so an integer 5
    // read as a 64-bit value finds no text and gives the default 9 without a report. Defaults
    // differ from the stored value wherever that shows which one was returned: the empty optional
    // reads as -1 through value_or, where the default would give 7.
    const Case cases[] = {
        {"int", [](IStorageService& s) { s.Set<std::int32_t>("k", -42); }, "i:-42",
         [&](IStorageService& s) { return text(s.Get<std::int32_t>("k", 0)); }, "-42"},
        {"float", [](IStorageService& s) { s.Set("k", 0.25f); }, "f:0.25",
         [&](IStorageService& s) { return text(s.Get("k", 1.0f)); }, "0.25"},
        {"string", [](IStorageService& s) { s.Set<std::string>("k", "Ann"); }, "s:Ann",
         [](IStorageService& s) { return s.Get<std::string>("k", "x"); }, "Ann"},
        {"a null string reads as empty, not as the default", [](IStorageService& s) {
             // The typed variable makes this a null string; a bare nullptr would be deduced as
             // std::nullptr_t.
             const char* none = nullptr;
             s.Set("k", none);
         }, "s:",
         [](IStorageService& s) { return s.Get("k", "x"); }, ""},
        {"bool true is 1", [](IStorageService& s) { s.Set("k", true); }, "i:1",
         [&](IStorageService& s) { return text(s.Get("k", false)); }, "true"},
        {"bool false is 0", [](IStorageService& s) { s.Set("k", false); }, "i:0",
         [&](IStorageService& s) { return text(s.Get("k", true)); }, "false"},
        {"only the integer 1 reads as true", [](IStorageService& s) { s.Set<std::int32_t>("k", 2); }, "i:2",
         [&](IStorageService& s) { return text(s.Get("k", true)); }, "false"},
        {"a 64-bit integer is JSON", [](IStorageService& s) { s.Set<std::int64_t>("k", 1LL << 40); }, "s:1099511627776",
         [&](IStorageService& s) { return text(s.Get<std::int64_t>("k", 0)); }, "1099511627776"},
        {"a double is JSON", [](IStorageService& s) { s.Set("k", 0.5); }, "s:0.5",
         [&](IStorageService& s) { return text(s.Get("k", 0.0)); }, "0.5"},
        {"an enumeration is JSON", [](IStorageService& s) { s.Set("k", Difficulty::SuperHard); }, "s:2",
         [&](IStorageService& s) { return text(static_cast<int>(s.Get("k", Difficulty::Normal))); }, "2"},
        {"a record is compact JSON", [](IStorageService& s) { s.Set("k", Profile{"Bo", 3}); }, R"(s:{"Level":3,"Name":"Bo"})",
         [&](IStorageService& s) { return text(s.Get("k", Profile{})); }, R"({"Level":3,"Name":"Bo"})"},
        {"a list is compact JSON", [](IStorageService& s) { s.Set("k", std::vector<int>{1, 2}); }, "s:[1,2]",
         [&](IStorageService& s) { return text(s.Get("k", std::vector<int>{})); }, "[1,2]"},
        {"a stored JSON null is an empty optional", [](IStorageService& s) { s.Set("k", std::optional<int>{}); }, "s:null",
         [&](IStorageService& s) { return text(s.Get("k", std::optional<int>(7)).value_or(-1)); }, "-1"},
        {"an integer read as JSON text is empty: the default", [](IStorageService& s) { s.Set<std::int32_t>("k", 5); }, "i:5",
         [&](IStorageService& s) { return text(s.Get<std::int64_t>("k", 9)); }, "9"},
        {"empty JSON text: the default, silently", [](IStorageService& s) { s.Set<std::string>("k", ""); }, "s:",
         [&](IStorageService& s) { return text(s.Get("k", Profile{"D", 1})); }, R"({"Level":1,"Name":"D"})"},
        {"undecodable JSON: the default and one report", [](IStorageService& s) { s.Set<std::string>("k", "{broken"); }, "s:{broken",
         [&](IStorageService& s) { return text(s.Get("k", Profile{"D", 1})); }, R"({"Level":1,"Name":"D"})", true},
        {"JSON of another shape: the default and one report",
         [](IStorageService& s) { s.Set("k", Profile{"Bo", 3}); }, R"(s:{"Level":3,"Name":"Bo"})",
         [&](IStorageService& s) { return text(s.Get("k", std::vector<int>{4})); }, "[4]", true},
        {"a missing key: the default", nullptr, "missing", [](IStorageService& s) { return s.Get<std::string>("k", "x"); }, "x"},
    };
    for (const Case& c : cases) {
        // The rows share the key "k", so each has to start from an empty store.
        prefs->DeleteAll();
        // Reports pile up in the service across the rows, so only the growth during a row counts.
        const size_t reportsBefore = Reports().size();
        if (c.write) c.write(*storage);
        EXPECT_EQ(Raw("k"), c.stored) << c.name;
        EXPECT_EQ(c.read(*storage), c.expected) << c.name;
        // Text that cannot be decoded stays in the store too; the default is returned but not
        // written back.
        EXPECT_EQ(Raw("k"), c.stored) << c.name << ": reading changed the store";
        // This has to be an ASSERT, because back() below must not be called on an empty list.
        ASSERT_EQ(Reports().size() - reportsBefore, c.reported ? 1u : 0u) << c.name;
        if (c.reported) {
            EXPECT_EQ(Reports().back().Title, "StorageDeserializeError") << c.name;
            // The report starts with the key, and the decoding error follows the marker line. The
            // error's own wording is left unchecked.
            EXPECT_TRUE(Reports().back().Text.starts_with("k\n--- INNER EXCEPTION ---\n")) << c.name;
        }
    }
    // The report is also written to the console, with its title in bold.
    EXPECT_TRUE(console.Contains("<b>StorageDeserializeError</b>\nk"));
}

TEST_F(PrefsStorageServiceTest, KeysCanBeTestedDeletedAndSaved) {
    storage->Set("a", 1);
    storage->Set("b", std::string("two"));
    storage->Set("literal", "text");  // a literal is text, not JSON
    EXPECT_EQ(Raw("literal"), "s:text");
    EXPECT_TRUE(storage->HasKey("a"));
    storage->DeleteKey("a");
    // Deleting a key that does not exist does nothing and is not reported.
    storage->DeleteKey("never there");
    EXPECT_FALSE(storage->HasKey("a"));
    EXPECT_EQ(storage->Get("a", 7), 7);
    storage->DeleteAll();
    EXPECT_EQ(storage->Get<std::string>("b", "none"), "none");
    // Setting and deleting only change the values in memory; a save happens when Save is called.
    EXPECT_EQ(prefs->SaveCount(), 0);
    storage->Save();
    EXPECT_EQ(prefs->SaveCount(), 1);
    EXPECT_TRUE(Reports().empty());
}

// A store whose writes fail while `fail` is set, as on a full disk.
class FailingPreferences final : public engine::IPreferences {
public:
    // The accessors and deletions pass straight to the in-memory store; Save alone can fail.
    std::int32_t GetInt(const std::string& key, std::int32_t d) const override { return _inner.GetInt(key, d); }
    void SetInt(const std::string& key, std::int32_t v) override { _inner.SetInt(key, v); }
    float GetFloat(const std::string& key, float d) const override { return _inner.GetFloat(key, d); }
    void SetFloat(const std::string& key, float v) override { _inner.SetFloat(key, v); }
    std::string GetString(const std::string& key, const std::string& d) const override { return _inner.GetString(key, d); }
    void SetString(const std::string& key, const std::string& v) override { _inner.SetString(key, v); }
    bool HasKey(const std::string& key) const override { return _inner.HasKey(key); }
    void DeleteKey(const std::string& key) override { _inner.DeleteKey(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    void Save() override {
        // Throwing before the inner Save leaves the unsaved changes marked as such, so a later
        // save still has something to write.
        if (fail) throw engine::StorageError(failure);
        _inner.Save();
    }
    bool HasUnsavedChanges() const override { return _inner.HasUnsavedChanges(); }

    bool fail = true;
    // Tests change this text to stand for a new cause, since a repeated reason is reported only
    // once.
    std::string failure = "Could not write 'prefs.json.tmp': No space left on device";

private:
    engine::MemoryPreferences _inner;
};

class FailingStorageTest : public test::GlobalContextTest {
protected:
    void SetUp() override {
        AddService<CrashlyticsService>();
        storage = &AddService<PrefsStorageService>(prefs);
        Boot();
    }
    // Counts reports by their title, so a report of another kind would not disturb the number.
    std::size_t Failures() {
        std::size_t count = 0;
        for (const auto& report : Service<CrashlyticsService>().Reports())
            if (report.Title == PrefsStorageService::SaveErrorTitle) ++count;
        return count;
    }
    std::shared_ptr<FailingPreferences> prefs = std::make_shared<FailingPreferences>();
    PrefsStorageService* storage = nullptr;
};

// A write that fails never throws: it is reported (once while the reason stays the same), the
// values stay in memory, and a later save writes them.
TEST_F(FailingStorageTest, AFailedSaveIsReportedOnceAndTheValuesStay) {
    storage->Set("lives", 3);
    // The store throws, but the caller sees only false.
    EXPECT_FALSE(storage->Save());
    EXPECT_FALSE(storage->Save());
    EXPECT_EQ(Failures(), 1u);
    EXPECT_EQ(storage->Get("lives", 0), 3);
    EXPECT_TRUE(prefs->HasUnsavedChanges());

    prefs->failure = "Could not replace 'prefs.json': Read-only file system";
    EXPECT_FALSE(storage->Save());
    EXPECT_EQ(Failures(), 2u) << "a new reason is reported";

    prefs->fail = false;
    // Success also makes the service forget the last reason, so the same text is reported again
    // further down and the count goes from 2 to 3.
    EXPECT_TRUE(storage->Save());
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    prefs->fail = true;
    EXPECT_FALSE(storage->Save());
    EXPECT_EQ(Failures(), 3u) << "after a success the same reason is news again";
}

// Over a store that writes on its own thread, as the game's is.
class BackgroundStorageTest : public test::GlobalContextTest {
protected:
    // Called by each test rather than from SetUp, so that a test can prepare the folder before the
    // store opens it.
    void Start() {
        store = std::make_shared<engine::PreferencesStore>(data.Root());
        store->StartBackgroundWriter();
        AddService<CrashlyticsService>();
        storage = &AddService<PrefsStorageService>(store);
        Boot();
    }
    std::size_t Failures() {
        std::size_t count = 0;
        for (const auto& report : Service<CrashlyticsService>().Reports())
            if (report.Title == PrefsStorageService::SaveErrorTitle) ++count;
        return count;
    }
    // Opens a second store on the same folder, so it sees what the file holds and not what the
    // running store has in memory. A missing key gives -1.
    std::int32_t OnDisk(const std::string& key) { return engine::PreferencesStore(data.Root()).GetInt(key, -1); }

    test::TempAssetFolder data{"background-storage"};
    std::shared_ptr<engine::PreferencesStore> store;
    PrefsStorageService* storage = nullptr;
};

// The writer's failure reaches the report on the main thread, once for a reason that stays,
// and the file that could not be read is never replaced.
TEST_F(BackgroundStorageTest, AWriterFailureIsReportedOnceFromTheMainThread) {
    // A directory stands where the preferences file belongs, so the store can neither read it as a
    // file nor rename a new file over it. The inner directory lets the last check notice if it was
    // removed.
    std::filesystem::create_directories(data.Root() / engine::PreferencesStore::FileName / "inside");
    Start();
    for (int frame = 0; frame < 3; ++frame) {
        // The value differs in each round, so there is something new to write every time, and the
        // count still has to stay at one.
        storage->Set("lives", frame);
        // The result is ignored here because the writer's outcome is not known until it has been
        // drained on a later tick.
        storage->Save();
        Tick();  // hands the save over
        EXPECT_FALSE(storage->Flush());
        Tick();  // drains the writer's outcome
        EXPECT_EQ(Failures(), 1u) << "frame " << frame;
    }
    EXPECT_FALSE(storage->Save()) << "known to be failing";
    EXPECT_TRUE(std::filesystem::is_directory(data.Root() / engine::PreferencesStore::FileName / "inside"));
}

// Nothing reaches the disk on the frame's thread; a pause writes what the frame saved.
TEST_F(BackgroundStorageTest, APauseWritesTheSavesOfTheFrame) {
    Start();
    storage->Set("lives", 4);
    // True means that the save was accepted, not that it was written: the disk still lacks the key
    // on the next line.
    EXPECT_TRUE(storage->Save());
    EXPECT_EQ(OnDisk("lives"), -1);
    // The write is finished when this call returns, so the value can be read back without a tick.
    engine::Application::SetPaused(true);
    EXPECT_EQ(OnDisk("lives"), 4);
    // The paused flag is static and would otherwise carry over into later tests.
    engine::Application::SetPaused(false);
    // Gives a failure of the writer the chance to be reported before the count is checked.
    Tick();
    EXPECT_EQ(Failures(), 0u);
}

// A missing store is rejected on construction rather than at the first read or write.
TEST(PrefsStorageServiceConstruction, NeedsAStore) { EXPECT_THROW(PrefsStorageService(nullptr), std::invalid_argument); }

}  // namespace parlor::storagetest
