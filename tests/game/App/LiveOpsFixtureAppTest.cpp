/*
 * Runs the game headless with live-ops answers taken from a JSON file, once with a file it must
 * refuse and once with one it must accept. Both runs share a data folder, and the accepted one is
 * judged by the analytics journal left there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Shell.h"
#include "support/TestFolder.h"
#include "support/TestPaths.h"
#include "support/AnalyticsJournal.h"

namespace parlor::liveopsfixtureapptest {

namespace fs = std::filesystem;

class LiveOpsFixtureAppTest : public ::testing::Test {
protected:
    void SetUp() override { dir = ::parlor::test::FreshTestFolder("parlor-liveops"); }
    void TearDown() override { fs::remove_all(dir); }
    ::parlor::test::CommandRun Parlor(const fs::path& fixture) {
        return ::parlor::test::Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --frames 90 --data-dir '" + (dir / "data").string() +
                                     "' --liveops-fixture '" + fixture.string() + "'");
    }
    fs::path Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the game is started with the path.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    fs::path dir;
};

TEST_F(LiveOpsFixtureAppTest, TheGameAnswersLiveOpsFromTheFixtureAndRefusesABadOne) {
    const auto bad = Parlor(Write("bad.json", R"({"faults": {"login": []}})"));
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_NE(bad.output.find("--liveops-fixture bad.json: faults: unknown operation \"login\""), std::string::npos) << bad.output;

    // The player's experiments come from the fixture into the identity report of the main menu.
    const auto good = Parlor(Write("good.json", R"({"experiments": [{"name": "exp_fixture", "variant": "green"}]})"));
    ASSERT_EQ(good.status, 0) << good.output;
    nlohmann::json experiments;
    // The last report wins; with none, the value stays null and the comparison below fails.
    for (const auto& event : ::parlor::test::JournalEvents(dir / "data", "UserIdentified")) experiments = event["record"]["satori_experiments"];
    // The fixture's "name" comes out as "experiment_id".
    EXPECT_EQ(experiments, nlohmann::json::parse(R"([{"experiment_id": "exp_fixture", "variant": "green"}])"));
}

}  // namespace parlor::liveopsfixtureapptest
