/*
 * Plays a won level headless in the built executable and follows its rewarded ad through what the
 * run leaves on disk. Each test gets a fresh folder with a prepared save, runs one script, then
 * reads the screenshots and the analytics journal from that folder. One test expects a watched ad
 * to be reported and paid out under a single impression id; the other expects no trace of an ad
 * when nothing fills.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestFolder.h"
#include "support/AnalyticsJournal.h"

namespace {

namespace fs = std::filesystem;

// The executable, headless, over a save of thirty won levels with column sort back at its first:
// the win's rewarded ad through the whole ad stack, or an SDK that never fills.
class RewardedAdPlayScriptTest : public ::testing::Test {
protected:
    // The order matters: the folder is emptied first, then the save is installed, and only then
    // can its level index be changed.
    void SetUp() override {
        dir = parlor::test::FreshTestFolder("parlor-rewarded-ad");
        parlor::test::InstallPlayScriptSave("liquid_sort_unlocked.json", dir / "data");
        parlor::test::SetSavedLevelIndex(dir / "data", 1, 0);
    }
    // Runs even when an ASSERT ends the test body early, so the folder does not outlive a failure.
    void TearDown() override { fs::remove_all(dir); }

    // The run starts inside `dir`, so pictures the script names by a bare file name land where
    // ExpectScreenshot looks. `options` is left unquoted for the shell to split into separate
    // arguments; empty adds only spaces.
    parlor::test::CommandRun Play(const std::string& script, const std::string& options = "") {
        const std::string path = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + script;
        return parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH + "' --headless --data-dir '" +
                                   (dir / "data").string() + "' " + options + " --script '" + path + "'");
    }
    std::vector<nlohmann::json> Journal(const std::string& name) {
        std::vector<nlohmann::json> events;
        for (nlohmann::json& event : ::parlor::test::JournalLines(dir / "data")) {
            if (event.value("name", "") == name) events.push_back(std::move(event));
        }
        return events;
    }
    // The sources of the coins the run earned, in order.
    std::vector<std::string> CoinSources() {
        std::vector<std::string> sources;
        for (const auto& event : Journal("ResourceChanged")) {
            const auto& record = event.at("record");
            // The id is compared first, so `flow` is read only from records of this resource.
            if (record.value("resource_id", "") == "49b19bdaf362b4cbd880f352a4c98d7d" && record.at("flow") == "earned")
                sources.push_back(record.at("source"));
        }
        return sources;
    }
    void ExpectScreenshot(const char* name) {
        // This ASSERT leaves only the helper, not the calling test; it keeps file_size from
        // throwing on a missing picture.
        ASSERT_TRUE(fs::exists(dir / name)) << name;
        EXPECT_GT(fs::file_size(dir / name), 1000u) << name;
    }

    fs::path dir;
};

TEST_F(RewardedAdPlayScriptTest, TheWatchedAdGrantsTheSlotAndEveryStepAndTheRevenueAreReported) {
    const parlor::test::CommandRun run = Play("rewarded_ad_win.play");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : {"rewarded_ad_offer.png", "rewarded_ad_playing.png", "rewarded_ad_granted.png"}) ExpectScreenshot(shot);
    std::vector<std::string> funnel;
    std::string impression;
    for (const auto& event : Journal("AdInteracted")) {
        const auto& record = event.at("record");
        funnel.push_back(record.at("action"));
        EXPECT_EQ(record.at("placement"), "WinScreenIncreaseReward");
        // The first event sets the id and the later ones must match it, so "displayed" and
        // "completed" are held to the id of "requested".
        if (impression.empty()) impression = record.at("impression_id");
        EXPECT_EQ(record.at("impression_id"), impression) << "one show";
    }
    EXPECT_EQ(funnel, (std::vector<std::string>{"requested", "displayed", "completed"}));
    const auto revenue = Journal("AdRevenueReceived");
    // Fatal, because the lines below index the first element.
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].at("record").at("impression_id"), impression);
    EXPECT_EQ(revenue[0].at("record").at("currency"), "USD");
    EXPECT_EQ(CoinSources(), (std::vector<std::string>{"level_reward", "ad_reward"})) << "the level's coins, then the slot's";
    // The check above has already shown that an "ad_reward" grant exists, so this loop cannot pass
    // by finding none.
    for (const auto& event : Journal("ResourceChanged")) {
        if (event.at("record").at("source") == "ad_reward") {
            EXPECT_EQ(event.at("record").at("source_id"), impression) << "the grant names its show";
        }
    }
}

TEST_F(RewardedAdPlayScriptTest, WithoutFillThereIsNoOfferAndNoShow) {
    const parlor::test::CommandRun run = Play("rewarded_ad_no_fill.play", "--ad-no-fill");
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectScreenshot("rewarded_ad_no_fill.png");
    // Even a "requested" event would fail this.
    EXPECT_TRUE(Journal("AdInteracted").empty()) << "no show was asked for";
    EXPECT_TRUE(Journal("AdRevenueReceived").empty());
    EXPECT_EQ(CoinSources(), (std::vector<std::string>{"level_reward"}));
}

}  // namespace
