/*
 * Drives the Facebook service against a scripted SDK and checks what leaves it: SDK events, the
 * store variant report and the game's time scale. A test scripts the SDK first, then calls Setup
 * and ticks frames so that the scripted answers can arrive. A deferred app link travels from the
 * SDK through the service to the context service, which reports it to the recording analytics that
 * the tests read.
 */
#include "Services/FacebookService/FacebookService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Services/GlimmerandContextService/GlimmerandContextService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/StorageService/PrefsStorageService.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/storage/MemoryPreferences.h"
#include "support/GlobalContextFixture.h"
#include "support/RecordingAnalyticsService.h"

namespace parlor::facebookservicetest {

using Answer = SocialSdk::InitAnswer;

// The storage, analytics and context services are registered along with the Facebook service
// before Boot, so a link fetched during set-up has a real context service to land in and a
// recorder behind that.
class FacebookServiceBootTest : public ::parlor::test::GlobalContextTest {
protected:
    FacebookServiceBootTest() {
        AddService<PrefsStorageService>(std::make_shared<engine::MemoryPreferences>());
        analytics = &AddService<::parlor::test::RecordingAnalyticsService>();
        AddService<GlimmerandContextService>();
        facebook = &AddService<FacebookService>();
        Boot();
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : facebook->Sdk().Events()) names.push_back(e.Name);
        return names;
    }
    // Returns a copy, so a list taken earlier keeps its entries after the recorder is cleared,
    // while a new call shows just what was sent since.
    std::vector<::parlor::test::RecordingAnalyticsService::CustomEvent> Variants() const {
        return analytics->Custom(GlimmerandContextService::EventStoreVariantDetected);
    }

    ::parlor::test::RecordingAnalyticsService* analytics = nullptr;
    FacebookService* facebook = nullptr;
};

// One scripted SDK answer and the user's consent, with the event names expected in sending order
// and the "accepted" value expected on the last of them.
struct FacebookStartCase {
    Answer answer;
    bool authorized;
    std::vector<std::string> events;
    std::string accepted;
};

class FacebookStartTest : public FacebookServiceBootTest, public ::testing::WithParamInterface<FacebookStartCase> {};

// The answer is scripted for the third frame: after two ticks the set-up is still pending and
// nothing has been sent, and the next tick completes it. A failed start still completes the set-up
// and still sends the consent event, but after "sdk_init_failed", and the app is not activated.
TEST_P(FacebookStartTest, SendsTheConsentEventOnceAnsweredAndReportsAFailureFirst) {
    const auto& c = GetParam();
    facebook->Sdk().ScriptInit(c.answer, 3);
    auto setup = facebook->Setup(c.authorized);
    Tick(2);
    EXPECT_FALSE(setup.IsCompleted());
    EXPECT_TRUE(facebook->Sdk().Events().empty());
    Tick();
    ASSERT_TRUE(setup.IsCompleted());
    EXPECT_EQ(EventNames(), c.events);
    // The consent event comes last in both outcomes, so back() finds it whether or not a failure
    // event precedes it.
    EXPECT_EQ(facebook->Sdk().Events().back().Parameters, (std::map<std::string, std::string>{{"accepted", c.accepted}}));
    EXPECT_EQ(facebook->Sdk().Activations(), c.answer == Answer::Initialized ? 1 : 0);
    EXPECT_EQ(facebook->IsInitialized(), c.answer == Answer::Initialized);
}

INSTANTIATE_TEST_SUITE_P(Answers, FacebookStartTest,
                         ::testing::Values(FacebookStartCase{Answer::Initialized, true, {"get_device_consent"}, "1"},
                                           FacebookStartCase{Answer::Initialized, false, {"get_device_consent"}, "0"},
                                           FacebookStartCase{Answer::Failed, true, {"sdk_init_failed", "get_device_consent"}, "1"}));

// With the SDK already up, Setup completes without a tick and makes no init call. App links are
// switched on here, so the missing fetch comes from the early path and not from the platform. The
// five ticks give a late fetch time to show itself.
TEST_F(FacebookServiceBootTest, AnSdkAlreadyUpSendsOneConsentEventAndFetchesNoLink) {
    facebook->Sdk().SetAlreadyInitialized();
    facebook->Sdk().SetHasAppLinks(true);
    auto setup = facebook->Setup(false);
    ASSERT_TRUE(setup.IsCompleted());
    Tick(5);
    EXPECT_EQ(EventNames(), std::vector<std::string>{"get_device_consent"});
    EXPECT_EQ(facebook->Sdk().Events()[0].Parameters.at("accepted"), "0");
    EXPECT_EQ(facebook->Sdk().InitCalls(), 0);
    EXPECT_EQ(facebook->Sdk().AppLinkFetches(), 0);
    EXPECT_TRUE(Variants().empty());
}

TEST_F(FacebookServiceBootTest, OnAPhoneTheDeferredAppLinkReachesTheContextWithItsSourceData) {
    facebook->Sdk().SetHasAppLinks(true);
    SocialSdk::AppLinkResult link;
    link.TargetUrl = "https://s.example/?store_variant_id=f1&entry_game=liquid";
    link.Url = "fb://applink";
    link.Ref = "ad";
    facebook->Sdk().SetAppLink(link);
    facebook->Setup(true).Forget();
    Tick(3);
    const auto sent = Variants();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].fields["store_variant_id"], "f1");
    EXPECT_EQ(sent[0].fields["store_variant_source"], "facebook_ddl");
    EXPECT_EQ(sent[0].fields["raw_ddl_url"], link.TargetUrl);
    EXPECT_EQ(sent[0].fields["source_data"],
              R"({"target_url":"https://s.example/?store_variant_id=f1&entry_game=liquid","url":"fb://applink","ref":"ad","error":"","cancelled":false})");
}

// App links are supported but no link is scripted, so the fetch is answered without one. That
// still counts as this source's report, and a second answer from it must stay silent.
TEST_F(FacebookServiceBootTest, ACallbackWithoutALinkReportsUnknownOnce) {
    facebook->Sdk().SetHasAppLinks(true);
    facebook->Setup(true).Forget();
    Tick(3);
    ASSERT_EQ(Variants().size(), 1u);
    EXPECT_EQ(Variants()[0].fields["store_variant_id"], "unknown");
    EXPECT_EQ(Variants()[0].fields["store_variant_source"], "facebook_ddl");
    EXPECT_EQ(Variants()[0].fields["source_data"], "");
    // A later run's link from the same source: nothing.
    facebook->Sdk().SetAlreadyInitialized();
    // Clearing the first report lets the check below speak for the second call alone. That call
    // goes straight to the context service, because the sent mark is kept there and not in the
    // Facebook service.
    analytics->Clear();
    ServiceLocator::Global().Get<GlimmerandContextService>().HandleDeferredDeepLink(std::nullopt, "facebook_ddl", std::nullopt);
    EXPECT_TRUE(Variants().empty());
}

// App links are left off here, which is the one difference in SDK scripting from the phone test.
// Start-up succeeds all the same, without a fetch and without even an "unknown" variant.
TEST_F(FacebookServiceBootTest, TheDesktopFetchesNoAppLink) {
    // Set before Setup, since the skip message is written during the set-up and is an ordinary log
    // line.
    engine::Console::SetFilter(engine::LogType::Log);
    facebook->Setup(true).Forget();
    Tick(3);
    EXPECT_TRUE(facebook->IsInitialized());
    EXPECT_EQ(facebook->Sdk().AppLinkFetches(), 0);
#ifdef PARLOR_DEV_BUILD_LOGS
    EXPECT_TRUE(console.Contains("FB.Mobile skipped in Editor"));
#endif
    EXPECT_TRUE(Variants().empty());
}

// The time scale is read straight after each call with no tick between, so the pause and the
// resume must both take effect at once.
TEST_F(FacebookServiceBootTest, TheSdksOwnInterfacePausesTheGameAndItsEndResumesIt) {
    facebook->Setup(true).Forget();
    auto& time = engine::Engine::Current().GetTime();
    facebook->Sdk().CoverGame(true);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    facebook->Sdk().CoverGame(false);
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

// After 360 frames the set-up is still pending, so it has no frame limit of its own within that
// span. The consent event waits as well, since it follows the SDK's answer; a caller that awaits
// Setup has to allow for this.
TEST_F(FacebookServiceBootTest, AnSdkThatNeverAnswersLeavesTheSetUpWaiting) {
    facebook->Sdk().ScriptInit(Answer::Never);
    auto setup = facebook->Setup(true);
    Tick(60 * 6);
    EXPECT_FALSE(setup.IsCompleted());
    EXPECT_TRUE(facebook->Sdk().Events().empty());
}

}  // namespace parlor::facebookservicetest
