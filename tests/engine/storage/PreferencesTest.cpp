// Behaviour every IPreferences implementation shares, run against each of them.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/storage/IPreferences.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/storage/PreferencesStore.h"

namespace {

using engine::IPreferences;

struct Implementation {
    // Ends up as the last part of each generated test name, so it must be unique among the
    // instantiated values and hold only characters GoogleTest accepts there, without spaces or
    // dashes.
    std::string name;
    std::function<std::unique_ptr<IPreferences>(const std::filesystem::path& folder)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Implementation. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Implementation& implementation, std::ostream* out) { *out << implementation.name; }

class PreferencesTest : public ::testing::TestWithParam<Implementation> {
protected:
    // Declared before _prefs because members are initialised in order: make needs the folder's
    // path, and in teardown the preferences are destroyed while the folder object still exists.
    enginetest::TempFolder _folder{"preferences"};
    std::unique_ptr<IPreferences> _prefs = GetParam().make(_folder.Path());
};

TEST_P(PreferencesTest, ReadsBackEachKindAndDefaultsForOthers) {
    _prefs->SetInt("lives", -7);
    _prefs->SetFloat("volume", 0.25f);
    _prefs->SetString("name", "Ann");

    EXPECT_EQ(_prefs->GetInt("lives", 0), -7);
    EXPECT_EQ(_prefs->GetFloat("volume", 0), 0.25f);
    EXPECT_EQ(_prefs->GetString("name", ""), "Ann");
    // A key read as another kind, or missing, yields the caller's default.
    EXPECT_EQ(_prefs->GetString("lives", "dflt"), "dflt");
    // The stored 0.25 is not converted: the result is 42, not a truncated 0.
    EXPECT_EQ(_prefs->GetInt("volume", 42), 42);
    EXPECT_EQ(_prefs->GetFloat("name", 1.5f), 1.5f);
    EXPECT_EQ(_prefs->GetInt("missing", 9), 9);
    EXPECT_TRUE(_prefs->HasKey("lives"));
    EXPECT_FALSE(_prefs->HasKey("missing"));
}

TEST_P(PreferencesTest, SettingAnotherKindReplacesTheValue) {
    _prefs->SetInt("k", 1);
    // An empty string counts as a stored value, so the read below gives "" and not the default
    // "x".
    _prefs->SetString("k", "");
    EXPECT_EQ(_prefs->GetString("k", "x"), "");
    EXPECT_EQ(_prefs->GetInt("k", 5), 5);
}

TEST_P(PreferencesTest, DeleteKeyAndDeleteAll) {
    _prefs->SetInt("a", 1);
    _prefs->SetInt("b", 2);
    _prefs->DeleteKey("a");
    // Deleting an absent key has to pass quietly; an exception here would fail the test.
    _prefs->DeleteKey("never-there");
    EXPECT_FALSE(_prefs->HasKey("a"));
    EXPECT_EQ(_prefs->GetInt("b", 0), 2);
    _prefs->DeleteAll();
    EXPECT_FALSE(_prefs->HasKey("b"));
    EXPECT_EQ(_prefs->GetInt("b", -1), -1);
}

TEST_P(PreferencesTest, TracksUnsavedChanges) {
    EXPECT_FALSE(_prefs->HasUnsavedChanges());
    _prefs->SetInt("a", 1);
    EXPECT_TRUE(_prefs->HasUnsavedChanges());
    _prefs->Save();
    EXPECT_FALSE(_prefs->HasUnsavedChanges());
    // Only a deletion that removes something marks a change, which is why "missing" leaves the
    // state saved and "a" does not.
    _prefs->DeleteKey("missing");
    EXPECT_FALSE(_prefs->HasUnsavedChanges()) << "deleting nothing changes nothing";
    _prefs->DeleteKey("a");
    EXPECT_TRUE(_prefs->HasUnsavedChanges());
}

TEST_P(PreferencesTest, RefusesTextThatIsNotUtf8) {
    // Accepting it would make every later save fail in the JSON writer.
    const std::string cases[] = {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    for (const auto& bad : cases) {
        EXPECT_THROW(_prefs->SetString("k", bad), std::invalid_argument) << "value " << ::testing::PrintToString(bad);
        EXPECT_THROW(_prefs->SetInt(bad, 1), std::invalid_argument) << "key " << ::testing::PrintToString(bad);
    }
    // Each refused value was aimed at "k", so this shows that a throwing SetString stores nothing.
    EXPECT_FALSE(_prefs->HasKey("k"));
    _prefs->SetString("k", "caf\xc3\xa9 \xf0\x9f\x8e\xb2");
    _prefs->Save();
    EXPECT_EQ(_prefs->GetString("k", ""), "caf\xc3\xa9 \xf0\x9f\x8e\xb2");
}

// Runs every TEST_P above once per entry, for example as
// Implementations/PreferencesTest.DeleteKeyAndDeleteAll/File. A further implementation needs only
// another entry here.
INSTANTIATE_TEST_SUITE_P(
    Implementations, PreferencesTest,
    ::testing::Values(
        Implementation{"Memory", [](const std::filesystem::path&) { return std::make_unique<engine::MemoryPreferences>(); }},
        Implementation{"File",
                       [](const std::filesystem::path& folder) { return std::make_unique<engine::PreferencesStore>(folder); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
