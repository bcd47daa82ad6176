/*
 * Drives MaxConnector against a simulated ad SDK and checks what crosses it in both directions:
 * settings, initialisation and load requests going in, SDK callbacks coming out as signals. Most
 * connector tests script the simulator first, connect listeners, call the connector and then let
 * time pass with Run. One test advances the simulator and drains the main-thread queue separately,
 * to show where a callback waits. The first test stands apart and pins the text, equality and hash
 * of the small ad records.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Ads/AdError.h"
#include "Ads/AdReference.h"
#include "Ads/MaxConnector.h"
#include "support/AdsStackFixture.h"

namespace parlor::test {
namespace {

using Sdk = engine::AdMediationSimulator;

TEST(AdRecordsTest, ErrorAndReferenceTextForms) {
    EXPECT_EQ((AdError{-1, "msg"}.ToString()), "[-1] msg");
    EXPECT_EQ((AdError{204, "No Fill"}.ToString()), "[204] No Fill");
    const AdReference none;
    EXPECT_EQ(none.ToString(), "<null>");
    EXPECT_EQ(none, AdReference());
    EXPECT_EQ(none.Hash(), 0u);
    // An empty string is still a value, so it must differ from the null reference above, which
    // prints as "<null>" and hashes to 0.
    EXPECT_FALSE(none == AdReference(""));
    const AdReference rewarded = "rewarded";
    EXPECT_EQ(rewarded, AdReference(std::string("rewarded")));
    EXPECT_FALSE(rewarded == AdReference("Rewarded"));
    EXPECT_EQ(rewarded.ToString(), "rewarded");
}

using MaxConnectorTest = AdsStackTest;

TEST_F(MaxConnectorTest, SendsOnlyWhatIsSet) {
    MaxConnector connector(sdk, false);
    MaxAdsSettings settings;
    // An empty id, an empty list, a null list and untouched consent settings all count as not set,
    // so the simulator's fields must stay without a value.
    connector.SetUserId("");
    connector.SetTestDeviceAdvertisingIds(std::vector<std::string>{});
    connector.SetTestDeviceAdvertisingIds(std::nullopt);
    connector.ApplyConsent(settings);
    EXPECT_FALSE(sdk.UserId().has_value());
    EXPECT_FALSE(sdk.TestDeviceAdvertisingIds().has_value());
    EXPECT_FALSE(sdk.HasUserConsent().has_value());
    EXPECT_FALSE(sdk.DoNotSell().has_value());

    settings.HasUserConsent = true;
    // An explicit false is an answer and has to reach the SDK as false; only a field left
    // untouched is held back.
    settings.DoNotSell = false;
    connector.ApplyConsent(settings);
    connector.SetUserId("player-1");
    connector.SetTestDeviceAdvertisingIds(std::vector<std::string>{"idfa-1"});
    EXPECT_EQ(sdk.UserId(), "player-1");
    EXPECT_EQ(sdk.HasUserConsent(), true);
    EXPECT_EQ(sdk.DoNotSell(), false);
    ASSERT_TRUE(sdk.TestDeviceAdvertisingIds().has_value());
    EXPECT_EQ(sdk.TestDeviceAdvertisingIds()->size(), 1u);
}

TEST_F(MaxConnectorTest, AlreadyInitialisedSdkAnswersWithinTheCallAndASecondCallDoesNothing) {
    sdk.ScriptInit(Sdk::InitMode::AlreadyDone, 0, Sdk::Configuration{true, 3});
    MaxConnector connector(sdk, false);
    int initialised = 0;
    // Connected before InitializeSdk because the signal fires inside that call here; a listener
    // added afterwards would miss it.
    auto c = connector.OnInitialized().Connect([&] { ++initialised; });
    connector.InitializeSdk();
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(connector.IsInitialized());
    EXPECT_TRUE(connector.IsTestModeEnabled());
    // The connector found the SDK already initialised, so it announces that without asking the SDK
    // to start.
    EXPECT_EQ(sdk.InitializeCalls(), 0);
    connector.InitializeSdk();
    Run(10);
    EXPECT_EQ(initialised, 1);
    // One subscriber after two calls: a second subscription would deliver the SDK's events twice.
    EXPECT_EQ(sdk.SubscriberCount(), 1u);
}

TEST_F(MaxConnectorTest, InitialisationStartsOnceAndArrivesThroughTheMainThreadQueue) {
    sdk.ScriptInit(Sdk::InitMode::AfterDelay, 2);
    sdk.SetDeliversFromWorkerThread(true);
    MaxConnector connector(sdk, false);
    std::thread::id heardOn;
    auto c = connector.OnInitialized().Connect([&] { heardOn = std::this_thread::get_id(); });
    connector.InitializeSdk();
    // Repeated while the first start is still pending; the count below shows that the pending
    // start, not only a finished one, blocks another.
    connector.InitializeSdk();
    EXPECT_EQ(sdk.InitializeCalls(), 1);
    sdk.Advance(2);
    EXPECT_FALSE(connector.IsInitialized()) << "nothing runs before the queue is drained";
    MainThreadHelper::Instance().Update();
    EXPECT_TRUE(connector.IsInitialized());
    // The callback came from a worker thread, but the listener ran on the thread that called
    // Update, which is this one.
    EXPECT_EQ(heardOn, std::this_thread::get_id());
}

// The SDK's tracking answer counts wherever the platform asks for it.
TEST_F(MaxConnectorTest, TrackingStatusFollowsTheSdkWhereThePlatformHasAPrompt) {
    struct Case {
        bool hasPrompt;
        int sdkStatus;
        AdTrackingStatus expected;
    };
    // The last row repeats status 3 without a prompt: Denied becomes Unavailable, so the platform
    // flag outranks the SDK's number.
    for (const Case& c : {Case{true, 3, AdTrackingStatus::Denied}, Case{true, 4, AdTrackingStatus::Authorized},
                          Case{true, 1, AdTrackingStatus::NotDetermined}, Case{false, 3, AdTrackingStatus::Unavailable}}) {
        sdk.Reset();
        sdk.ScriptInit(Sdk::InitMode::AfterDelay, 0, Sdk::Configuration{false, c.sdkStatus});
        MaxConnector connector(sdk, c.hasPrompt);
        // Before initialisation the answer is NotDetermined in all rows, even the one without a
        // prompt.
        EXPECT_EQ(connector.AppTrackingStatus(), AdTrackingStatus::NotDetermined);
        connector.InitializeSdk();
        Run();
        EXPECT_EQ(connector.AppTrackingStatus(), c.expected) << c.hasPrompt << " " << c.sdkStatus;
    }
}

TEST_F(MaxConnectorTest, MapsEventsAndStopsAfterDispose) {
    MaxConnector connector(sdk, false);
    connector.InitializeSdk();
    Run();
    std::vector<std::string> heard;
    engine::ConnectionSet connections;
    connections.Add(connector.OnRewardedLoaded().Connect([&](const std::string& u, const AdInfo&) { heard.push_back("loaded " + u); }));
    connections.Add(connector.OnRewardedLoadFailed().Connect(
        [&](const std::string& u, const AdError& e) { heard.push_back("failed " + u + " " + e.ToString()); }));
    connections.Add(connector.OnRewardedRevenuePaid().Connect(
        [&](const AdInfo& info) { heard.push_back("revenue " + info.AdUnitId + " " + info.NetworkName); }));
    // The queued answer is used up by the first load, so "a" fails and "b" falls back to the
    // simulator's normal success.
    sdk.QueueLoadAnswer({false, {204, "No Fill"}, 0});
    connector.LoadRewarded("a");
    connector.LoadRewarded("b");
    sdk.PayRevenue("b", Sdk::AdInfo{"", "Net", 0.5, "p", "exact", ""});
    Run();
    // The revenue event is raised last but heard first, as the load answers are still pending
    // then; the two loads keep their request order.
    EXPECT_EQ(heard, (std::vector<std::string>{"revenue b Net", "failed a [204] No Fill", "loaded b"}));
    EXPECT_TRUE(connector.IsRewardedReady("b"));
    connector.Dispose();
    EXPECT_EQ(sdk.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace parlor::test
