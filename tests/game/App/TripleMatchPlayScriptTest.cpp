#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/render/Bitmap.h"
#include "support/AnalyticsJournal.h"
#include "support/PlayScriptSaves.h"
#include "support/Shell.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

struct ScriptRun {
    const char* save;
    const char* script;
    std::vector<const char*> pictures;
};

// The executable, headless, from the main menu's grid: the first shipped triple-match level's
// tutorial played through to its win by taps on the highlighted items (taps by id land where the
// field camera shows them while the tutorial's cameras are on), the fourth level won by taps on
// its items (pictured at rest, mid-collect and at the win), and the 27th lost by seven items of
// seven kinds filling the tray, up to the play-on offer and back home. The fourth level's win is
// journalled with the seconds its 120 s clock had left.
TEST(TripleMatchPlayScriptTest, ShippedLevelsAreWonByTapsOnItemsAndAFullTrayReachesThePlayOnOffer) {
    const fs::path dir = fs::temp_directory_path() / ("parlor-triple-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string app = std::string("'") + PARLOR_APP_PATH + "' --headless";
    const ScriptRun runs[] = {
        {"triple_match_unlocked.json", "triple_match_tutorial.play",
         {"triple_match_tutorial_highlight.png", "triple_match_tutorial_goals.png", "triple_match_tutorial_win.png"}},
        {"triple_match_level_4.json", "triple_match_win.play",
         {"triple_match_rest.png", "triple_match_collect.png", "triple_match_win.png"}},
        {"triple_match_level_27.json", "triple_match_lose.play", {"triple_match_full_tray.png"}},
    };
    for (const ScriptRun& run : runs) {
        SCOPED_TRACE(run.script);
        const fs::path data = dir / run.script;
        parlor::test::InstallPlayScriptSave(run.save, data);
        const std::string script = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + run.script;
        const parlor::test::CommandRun result =
            parlor::test::Shell("cd '" + dir.string() + "' && " + app + " --data-dir '" + data.string() + "' --script '" + script + "'");
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find(std::string(run.script) + " passed"), std::string::npos) << result.output;
        for (const char* picture : run.pictures) {
            EXPECT_TRUE(fs::exists(dir / picture)) << picture;
            if (fs::exists(dir / picture)) {
                EXPECT_GT(fs::file_size(dir / picture), 1000u) << picture;
            }
        }
    }
    int wins = 0;
    for (const nlohmann::json& event : parlor::test::JournalLevelReports(dir / "triple_match_win.play", "complete")) {
        ++wins;
        const std::string line = event.dump();
        const nlohmann::json& fields = event.at("fields");
        ASSERT_TRUE(fields.contains("time_left")) << event.dump();
        ASSERT_TRUE(fields.at("time_left").is_number_integer()) << event.dump();
        EXPECT_GT(fields.at("time_left").get<int>(), 0) << event.dump();
        EXPECT_LE(fields.at("time_left").get<int>(), 120) << event.dump();
    }
    EXPECT_EQ(wins, 1);
    fs::remove_all(dir);
}

// One headless run of a script from a fixture save, in a folder of its own that keeps the save,
// the analytics journal and the pictures.
class TripleMatchScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = parlor::test::FreshTestFolder("parlor-triple");
    }
    void TearDown() override { fs::remove_all(dir); }

    void Play(const std::string& save, const std::string& script) {
        parlor::test::InstallPlayScriptSave(save, dir / "data");
        const std::string path = std::string(PARLOR_TEST_FIXTURES) + "/PlayScripts/" + script;
        const parlor::test::CommandRun run = parlor::test::Shell("cd '" + dir.string() + "' && '" + PARLOR_APP_PATH +
                                                                "' --headless --data-dir '" + (dir / "data").string() +
                                                                "' --script '" + path + "'");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(script + " passed"), std::string::npos) << run.output;
    }
    std::vector<nlohmann::json> Events(const std::string& name) { return parlor::test::JournalEvents(dir / "data", name); }
    // The meta-game's part of the save the run left.
    nlohmann::json Meta() {
        std::ifstream prefs(dir / "data" / "prefs.json");
        EXPECT_TRUE(prefs) << "no save";
        const nlohmann::json saved = nlohmann::json::parse(prefs);
        return nlohmann::json::parse(saved["entries"]["Container_GameMetaModelContainer"]["v"].get<std::string>());
    }
    std::optional<engine::Bitmap> Picture(const char* name) {
        std::optional<engine::Bitmap> picture = engine::Bitmap::Load((dir / name).string());
        EXPECT_TRUE(picture) << name;
        return picture;
    }

    fs::path dir;
};

constexpr const char* Coins = "49b19bdaf362b4cbd880f352a4c98d7d";
constexpr const char* MagnetStock = "7b5e0fc452b114a7f94b71eb79594675";

// The 27th level from the grid, each of the HUD's three boosters tapped as a player does: the
// pile fanned out, three of the first goal's twelve items pulled off (its count reads 9), the
// clock held for three seconds and counting again once the freeze is over (the script expects
// each), then a magnet bought for coins from the buy pop-up and used at once.
TEST_F(TripleMatchScriptRun, EachHudBoosterReachesTheLevelAndASpentFreeUseIsBoughtFromTheButton) {
    Play("triple_match_level_27.json", "triple_match_boosters.play");
    std::vector<std::string> used;
    for (const nlohmann::json& event : Events("booster:activated")) used.push_back(event["fields"].value("booster_name", ""));
    EXPECT_EQ(used, (std::vector<std::string>{"Booster_Shuffle", "Booster_Magnet", "Booster_TimeFreeze", "Booster_Magnet"}));

    const nlohmann::json meta = Meta();
    EXPECT_EQ(meta["InventoryModel"]["Resources"].value(Coins, -1), 700) << "one pack of three at 300";
    EXPECT_EQ(meta["InventoryModel"]["Resources"].value(MagnetStock, -1), 2) << "one of the three used";
    EXPECT_EQ(meta["BoosterModel"]["FreeBoosterUsageDict"]["TripleMatch"].size(), 3u) << "each booster's free use spent";

    // The fan moved the pile: most of the field's picture changed, the HUD above and below aside.
    const std::optional<engine::Bitmap> rest = Picture("triple_match_boosters_rest.png");
    const std::optional<engine::Bitmap> shuffled = Picture("triple_match_shuffled.png");
    ASSERT_TRUE(rest && shuffled);
    ASSERT_EQ(rest->Width(), shuffled->Width());
    ASSERT_EQ(rest->Height(), shuffled->Height());
    int changed = 0, field = 0;
    for (int y = rest->Height() * 22 / 100; y < rest->Height() * 78 / 100; ++y)
        for (int x = 0; x < rest->Width(); ++x, ++field) {
            const engine::Rgba8 a = rest->Pixel(x, y), b = shuffled->Pixel(x, y);
            changed += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_GT(changed, field / 4) << changed << " of " << field << " field pixels changed";
    for (const char* shot : {"triple_match_shuffle.png", "triple_match_magnet.png", "triple_match_freeze.png",
                             "triple_match_buy_magnet.png", "triple_match_magnet_bought.png"})
        EXPECT_TRUE(fs::exists(dir / shot)) << shot;
}

// The second level's 90 seconds run out on the stepped clock of a headless run (a few seconds of
// the machine's time): the "Out of time!" offer follows, and its continue or its refusal.
TEST_F(TripleMatchScriptRun, RunningOutOfTimeOffersMoreTimeWhichPlaysOnToAWinOrIsDeclinedIntoTheLoss) {
    struct Case {
        const char* script;
        bool accepted;
        const char* picture;
    };
    for (const Case& c : {Case{"triple_match_out_of_time.play", true, "triple_match_won_on_extra_time.png"},
                          Case{"triple_match_out_of_time_declined.play", false, "triple_match_lost_on_time.png"}}) {
        SCOPED_TRACE(c.script);
        fs::remove_all(dir / "data");
        Play("triple_match_second_level.json", c.script);
        EXPECT_TRUE(fs::exists(dir / c.picture)) << c.picture;
        const std::vector<nlohmann::json> ends = Events("LevelEnded");
        ASSERT_FALSE(ends.empty());
        EXPECT_EQ(ends.front()["record"].value("failure_reason", ""), "time_ran_out");
        EXPECT_EQ(ends.front()["record"].value("outcome", ""), "failed");
        const std::vector<nlohmann::json> playOns = Events("PlayOnActivated");
        const std::vector<nlohmann::json> wins = parlor::test::JournalLevelReports(dir / "data", "complete");
        if (c.accepted) {
            ASSERT_EQ(playOns.size(), 1u);
            EXPECT_EQ(playOns[0]["record"].value("booster_id", ""), "9e62c28bb376c47739bfea023735b1f4") << "extra time";
            EXPECT_EQ(playOns[0]["record"].value("cost_amount", 0), 900);
            EXPECT_EQ(playOns[0]["record"].value("fail_reason", ""), "out_of_time");
            ASSERT_EQ(wins.size(), 1u);
            EXPECT_GT(wins[0]["fields"].value("time_left", 0), 0) << "won on the added half minute";
            ASSERT_EQ(ends.size(), 2u) << "the loss before the play-on, then the win";
            EXPECT_EQ(ends[1]["record"].value("outcome", ""), "completed");
            EXPECT_EQ(wins[0]["fields"].value("event_id", ""), ends[1].value("event_id", "")) << "the win carries the second end's id";
        } else {
            EXPECT_TRUE(playOns.empty());
            EXPECT_TRUE(wins.empty());
            EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "fail").size(), 1u);
        }
    }
}

// Playing on replaces the level under a board that is still up: the first level won and the win
// pop-up's next button into the second, the second lost on time and tried again from the lose
// pop-up, each new board taking a tap; and the fourth left through the back button while an item
// flies to the tray, entered again and won.
TEST_F(TripleMatchScriptRun, TheNextLevelAfterAWinATryAgainAfterALossAndALevelLeftMidFlightPlayOn) {
    const struct {
        const char* save;
        const char* script;
        std::size_t starts;
    } runs[] = {{"triple_match_unlocked.json", "triple_match_next_level.play", 2},
                {"triple_match_second_level.json", "triple_match_retry.play", 2},
                {"triple_match_level_4.json", "triple_match_leave_mid_flight.play", 2}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.script);
        fs::remove_all(dir / "data");
        Play(run.save, run.script);
        EXPECT_EQ(parlor::test::JournalLevelReports(dir / "data", "start").size(), run.starts);
    }
}

}  // namespace
