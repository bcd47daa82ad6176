/*
 * Follows the outside SDKs through a boot and into the main menu: which of them get started, which
 * events each receives, and which records reach the journal. The first test boots twice on the
 * same data folder to tell what belongs to an installation from what belongs to a run. The second
 * lets the social SDK answer too late for the boot. Reports may arrive some frames after the menu,
 * so the tests wait for them before they count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Modules/Main/BootGameState.h"
#include "Services/AdjustService/AdjustService.h"
#include "Services/AttService/AttService.h"
#include "Services/FacebookService/FacebookService.h"
#include "Services/FirebaseService/FirebaseService.h"
#include "Services/GameStateService/GameStateService.h"
#include "Services/GlimmerandContextService/GlimmerandContextService.h"
#include "support/AnalyticsJournal.h"
#include "support/BootSceneFixture.h"

namespace parlor::bootoutsidesdkstest {

class BootOutsideSdksTest : public ::parlor::test::BootSceneTest {
protected:
    std::vector<nlohmann::json> Journal(const std::string& name) { return ::parlor::test::JournalEvents(data.Root(), name); }
    // Turns each event into one comparable text, its name and the value of its first parameter, as
    // in "get_device_consent:1". An event without parameters gives its name alone.
    std::vector<std::string> SocialEvents() {
        std::vector<std::string> names;
        for (const auto& e : Find<FacebookService>().Sdk().Events())
            names.push_back(e.Name + (e.Parameters.empty() ? "" : ":" + e.Parameters.begin()->second));
        return names;
    }
};

TEST_F(BootOutsideSdksTest, TheBootSetsUpEverySdkAndTheOrganicInstallIsReportedOncePerInstallation) {
    Build();
    RunToMainMenu();
    // The attribution arrives after the menu is up, so this waits for its record, for 60 frames at
    // most, before anything is counted.
    ASSERT_TRUE(TickUntil([&] { return !Journal("AttributionReceived").empty(); }, 60));
    EXPECT_TRUE(Find<FirebaseService>().IsReady());
    // The boot's first app-analytics events waited for the SDK: they follow its own "login".
    const auto appEvents = Find<FirebaseService>().Sdk().Events();
    // Stops the test before the two index accesses below if fewer events came.
    ASSERT_GE(appEvents.size(), 2u);
    EXPECT_EQ(appEvents[0], "login");
    EXPECT_EQ(appEvents[1], "app_launch_started");
    // The desktop has no tracking prompt: Unavailable counts as authorised, and nothing is reported.
    EXPECT_TRUE(Find<AttService>().IsAuthorized());
    EXPECT_TRUE(Journal("consent_prompt_shown").empty());
    EXPECT_EQ(SocialEvents(), std::vector<std::string>{"get_device_consent:1"});
    EXPECT_TRUE(Find<AdjustService>().IsStarted());
    EXPECT_TRUE(Find<GlimmerandContextService>().IsFirstLaunch());

    const auto attribution = Journal("ua_attribution_received");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["fields"]["network"], "");
    EXPECT_EQ(attribution[0]["fields"]["is_organic"], true);
    EXPECT_EQ(attribution[0]["fields"]["is_first_launch"], true);
    const auto record = Journal("AttributionReceived");
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0]["record"]["network"], "Organic");
    // The same event id links the typed record to the custom event, so that both can be recognised
    // as one occurrence.
    EXPECT_EQ(record[0]["event_id"], attribution[0]["fields"]["event_id"]);
    const auto fallback = Journal("ua_store_variant_detected");
    ASSERT_EQ(fallback.size(), 1u);
    EXPECT_EQ(fallback[0]["fields"]["store_variant_source"], "unknown");
    EXPECT_EQ(Journal("StoreVariantDetected").size(), 1u);

    // The journal stays on disk across the relaunch, so a total that is still 1 means that the
    // second run added nothing.
    Relaunch();
    RunToMainMenu();
    Tick(30);
    EXPECT_FALSE(Find<GlimmerandContextService>().IsFirstLaunch());
    EXPECT_EQ(Journal("ua_attribution_received").size(), 1u) << "once per installation";
    EXPECT_EQ(Journal("ua_store_variant_detected").size(), 1u);
}

TEST_F(BootOutsideSdksTest, ASocialSdkThatAnswersAfterTheBootsBoundIsSkippedAndItsLateAnswerIsHarmless) {
    Build();
    // The answer does come, but only after the delay given here, which outlasts the boot's wait
    // for this SDK.
    Find<FacebookService>().Sdk().ScriptInit(SocialSdk::InitAnswer::Initialized, 6 * 60);
    const double took = RunToMainMenu(20);
    EXPECT_LT(took, BootGameState::RemoteConfigNetworkTimeout + BootGameState::SdkWaitTimeout + 1.0);
    ASSERT_EQ(Reports(BootGameState::StepSkippedTitle).size(), 1u);
    // The consent event must wait for the SDK to be initialized; sent at the skip, it would
    // already be in this list.
    EXPECT_TRUE(SocialEvents().empty());
    ASSERT_TRUE(TickUntil([&] { return Find<FacebookService>().IsInitialized(); }, 60 * 3));
    EXPECT_EQ(SocialEvents(), std::vector<std::string>{"get_device_consent:1"});
    // A few more frames after the late answer show that it does not pull the game out of the menu.
    Tick(10);
    EXPECT_EQ(Find<GameStateService>().CurrentState(), GameStateType::Main);
}

}  // namespace parlor::bootoutsidesdkstest
