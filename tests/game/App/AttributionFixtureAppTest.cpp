/*
 * Starts the app headless with an attribution fixture file and checks what it reports in its
 * analytics journal. A malformed fixture must stop the run with an error that names the field,
 * while a good one must yield two store variant events and one attribution event. Both runs use
 * the same data folder, so the exact counts also show that the refused run journaled none of these
 * events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Shell.h"
#include "support/TestFolder.h"
#include "support/TestPaths.h"
#include "support/AnalyticsJournal.h"

namespace parlor::attributionfixtureapptest {

namespace fs = std::filesystem;

class AttributionFixtureAppTest : public ::testing::Test {
protected:
    void SetUp() override { dir = ::parlor::test::FreshTestFolder("parlor-attribution"); }
    void TearDown() override { fs::remove_all(dir); }
    ::parlor::test::CommandRun Parlor(const fs::path& fixture) {
        return ::parlor::test::Shell(std::string("'") + PARLOR_APP_PATH + "' --headless --frames 90 --data-dir '" + (dir / "data").string() +
                                     "' --attribution-fixture '" + fixture.string() + "'");
    }
    fs::path Write(const std::string& name, const std::string& text) {
        // The temporary stream is closed when the statement ends, so the returned path names a
        // fully written file.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    std::vector<nlohmann::json> Events(const std::string& name) {
        return ::parlor::test::JournalEvents(dir / "data", name);
    }
    fs::path dir;
};

TEST_F(AttributionFixtureAppTest, TheGameReportsTheFixturesInstallAndRefusesABadFixture) {
    const auto bad = Parlor(Write("bad.json", R"({"delay_frames": -3})"));
    EXPECT_EQ(bad.status, 2) << bad.output;
    // The message carries the bare file name although the full path was passed.
    EXPECT_NE(bad.output.find("--attribution-fixture bad.json: AttributionFixture: \"delay_frames\""), std::string::npos) << bad.output;

    // The delay of 20 frames fits well inside the 90 frames of the run, so the events can arrive
    // before the app quits.
    const auto good = Parlor(Write("good.json", R"({"deferred_deep_link": "https://s.example/?store_variant_id=b2&entry_game=tile&creative_id=77",
        "attribution": {"network": "Net", "click_label": "promo"}, "delay_frames": 20, "from_worker_thread": true})"));
    ASSERT_EQ(good.status, 0) << good.output;
    const auto variants = Events("ua_store_variant_detected");
    // Stops here on a wrong count, as the lines below index both entries. Order matters too: the
    // link's variant comes first, the click label's second.
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[0]["fields"]["store_variant_id"], "b2");
    EXPECT_EQ(variants[0]["fields"]["store_variant_source"], "adjust_ddl");
    EXPECT_EQ(variants[1]["fields"]["store_variant_id"], "promo");
    EXPECT_EQ(variants[1]["fields"]["store_variant_source"], "click_label");
    const auto attribution = Events("AttributionReceived");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["record"]["network"], "Net");
    EXPECT_EQ(attribution[0]["record"]["is_organic"], false);
}

}  // namespace parlor::attributionfixtureapptest
