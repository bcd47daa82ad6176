/*
 * Boots the app headless against a data folder and reads back what it left there: the analytics
 * journal and the saved preferences. Each test runs the app twice on the same folder, so the
 * second boot meets the first one's save, either intact or deliberately damaged. The journal keeps
 * growing across runs, which is why event counts go from one to two.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DeviceProfile.h"
#include "support/Shell.h"
#include "support/TestPaths.h"
#include "support/TestFolder.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using AppRun = parlor::test::CommandRun;

AppRun Parlor(const fs::path& dataDir, int frames) {
    return parlor::test::Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --frames " + std::to_string(frames) +
                               " --data-dir '" + dataDir.string() + "'");
}

std::vector<json> Events(const fs::path& dataDir) {
    return ::parlor::test::JournalLines(dataDir);
}

// Matches are copied in journal order, so back() is the latest event of that name. An entry
// without a name makes at() throw and fails the test.
std::vector<json> Named(const std::vector<json>& events, const std::string& name) {
    std::vector<json> found;
    for (const auto& e : events)
        if (e.at("name") == name) found.push_back(e);
    return found;
}

json Preferences(const fs::path& dataDir) {
    std::ifstream in(dataDir / "prefs.json");
    return json::parse(in).at("entries");
}

class BootToMainMenuAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = parlor::test::FreshTestFolder("parlor-boot");
    }
    void TearDown() override { fs::remove_all(dir); }

    static constexpr int Frames = 30;
    static constexpr const char* SaveKey = "Container_GameMetaModelContainer";
    fs::path dir;
};

TEST_F(BootToMainMenuAppTest, FirstRunReachesTheMainMenuAndTheSecondReusesItsSave) {
    AppRun first = Parlor(dir, Frames);
    ASSERT_EQ(first.status, 0) << first.output;
    auto events = Events(dir);
    ASSERT_EQ(Named(events, "GameStateEntered:Main").size(), 1u) << first.output;
    ASSERT_EQ(Named(events, "app_launch_started").size(), 1u);
    EXPECT_EQ(Named(events, "app_launch_started")[0]["fields"]["is_first_session"], true);

    auto complete = Named(events, "app_launch_complete");
    ASSERT_EQ(complete.size(), 1u);
    const json& fields = complete[0]["fields"];
    // The expected platform is read from the machine running the test, so no platform name is
    // fixed here.
    EXPECT_EQ(fields["platform"], engine::DeviceProfile::ReadMachine().platform) << "the platform the game runs on";
    EXPECT_EQ(fields["appVersion"], "0.1.0");
    EXPECT_TRUE(fields["initDurationSec"].is_number_integer());
    EXPECT_GE(fields["consentBlockMs"].get<long long>(), 0);
    auto launched = Named(events, "AppLaunched");
    ASSERT_EQ(launched.size(), 1u);
    // The two launch reports must share one event id, which ties them to the same launch.
    EXPECT_EQ(launched[0]["event_id"], fields["event_id"]);
    EXPECT_EQ(launched[0]["record"]["is_first_session"], true);
    auto device = Named(events, "UserDeviceDetected");
    ASSERT_EQ(device.size(), 1u);
    const json& facts = device[0]["record"];
    EXPECT_EQ(facts["graphics_api"], "Software (headless)");
    EXPECT_EQ(facts["device_type"], "Desktop");
    // The game is built and tested on Linux, which the record has no name for.
    EXPECT_EQ(facts["os_name"], "Unknown");
    EXPECT_GT(facts["processor_count"].get<int>(), 0);
    EXPECT_EQ(Named(events, "UserIdentified").size(), 1u);

    // Copied before the second run, which writes the preferences again. The value under "v" is
    // itself JSON held as a string, so it needs a parse of its own further down.
    const std::string save = Preferences(dir).at(SaveKey).at("v");
    AppRun second = Parlor(dir, Frames);
    ASSERT_EQ(second.status, 0) << second.output;
    auto later = Events(dir);
    ASSERT_EQ(Named(later, "GameStateEntered:Main").size(), 2u) << second.output;
    EXPECT_EQ(Named(later, "AppLaunched").back()["record"]["is_first_session"], false);
    // The same save, only stamped again: it was not replaced by a new one.
    json before = json::parse(save), after = json::parse(std::string(Preferences(dir).at(SaveKey).at("v")));
    // The stamp differs from run to run, so it is taken out of both sides; everything else must be
    // equal.
    before.erase("SaveTimestamp");
    after.erase("SaveTimestamp");
    EXPECT_EQ(before, after);
}

TEST_F(BootToMainMenuAppTest, AnUnreadableSaveIsKeptAsideAndTheGameStartsOnAFreshOne) {
    // This first run only produces a genuine preferences file to damage.
    ASSERT_EQ(Parlor(dir, Frames).status, 0);
    json prefs;
    {
        std::ifstream in(dir / "prefs.json");
        prefs = json::parse(in);
    }
    // Only the inner save text is cut short. The file around it stays valid JSON, so the app can
    // still read its preferences and fails on this one entry alone.
    prefs["entries"][SaveKey]["v"] = "{\"AppliedMigrations\": [trunc";
    std::ofstream(dir / "prefs.json") << prefs.dump();

    AppRun run = Parlor(dir, Frames);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Named(Events(dir), "GameStateEntered:Main").size(), 2u) << run.output;
    json entries = Preferences(dir);
    // Checked before the lookup below, since operator[] on a non-const json object would insert a
    // null for a missing key.
    ASSERT_TRUE(entries.contains(std::string(SaveKey) + ".unreadable-1")) << entries.dump();
    EXPECT_EQ(entries[std::string(SaveKey) + ".unreadable-1"]["v"], "{\"AppliedMigrations\": [trunc");
    // accept() only tests whether the text parses and does not throw, so a broken replacement save
    // shows up as a plain failed expectation.
    EXPECT_TRUE(json::accept(std::string(entries.at(SaveKey).at("v"))));
}

}  // namespace
