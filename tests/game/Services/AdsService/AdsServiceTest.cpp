/*
 * Runs the rewarded-ads service against a scripted ad SDK and checks its start, its consent
 * memory, the wait at boot and the reasons it gives when no ad can be shown. A test first starts
 * the service with chosen config fields, then scripts how the SDK will initialise, begins the
 * consent flow and ticks frames until the SDK answers. Where several launches must be compared, a
 * loop builds a new service for each case on the same context. The SDK simulator and the storage
 * outlive such a service, so their state has to be set again for each case that depends on it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/AdsService/AdServiceConfig.h"
#include "Services/AdsService/AdsService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/StorageService/IStorageService.h"
#include "engine/sdk/ads/AdMediationSimulator.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using AdsServiceTestSdk = engine::AdMediationSimulator;

// The pointer to the service is null until StartAds has run, so every test calls that first.
class AdsServiceTest : public ::parlor::test::MetaGameTest {
protected:
    // The simulator is one instance for the whole process, so a script left by one test would
    // steer the next. Resetting on both sides also shields tests outside this class.
    AdsServiceTest() { AdsServiceTestSdk::Instance().Reset(); }
    ~AdsServiceTest() override { AdsServiceTestSdk::Instance().Reset(); }

    // No config when `fields` is null.
    void StartAds(const nlohmann::json& fields, BuildTrack track = BuildTrack::Dev) {
        // The service and its config are added before Start, and the track is set after it, before
        // any test begins the consent flow.
        ads = &AddService<AdsService>();
        if (!fields.is_null()) extraConfigs.push_back({"AdServiceConfig", "ad5ad5ad5ad5ad5ad5ad5ad5ad5ad5ad", "AdServiceConfig", fields, true});
        Start();
        ads->SetBuildTrack(track);
    }
    // The two ids differ so that the unit found in the settings tells which track chose it. They
    // replace any values the caller passed under these keys; other fields are kept.
    static nlohmann::json WithUnits(nlohmann::json fields = nlohmann::json::object()) {
        fields["RewardedAdUnitId_Android"] = "unit-live";
        fields["RewardedAdUnitId_Android_Dev"] = "unit-dev";
        return fields;
    }
    // The script has to be set before the flow begins, because the flow is what starts the SDK.
    // The three frames leave time for the answer to be delivered.
    void BeginWithSdkUp() {
        AdsServiceTestSdk::Instance().ScriptInit(AdsServiceTestSdk::InitMode::AlreadyDone);
        ads->BeginConsentFlow();
        Tick(3);
    }
    // Returns the texts in the order reported; an empty list means nothing was filed under that
    // title.
    std::vector<std::string> AdsServiceReports(const std::string& title) {
        std::vector<std::string> texts;
        for (const auto& report : Service<CrashlyticsService>().Reports())
            if (report.Title == title) texts.push_back(report.Text);
        return texts;
    }
    IStorageService& Storage() { return Service<IStorageService>(); }

    AdsService* ads = nullptr;
};

TEST_F(AdsServiceTest, AMissingLiveAdUnitFailsWithTheTrackName) {
    // Only the dev unit is configured, so this also shows that the live track does not fall back
    // on it.
    StartAds(nlohmann::json{{"RewardedAdUnitId_Android_Dev", "unit-dev"}}, BuildTrack::Live);
    ads->BeginConsentFlow();
    // No frame has been ticked: a missing unit is found inside BeginConsentFlow, before any SDK
    // answer could arrive.
    EXPECT_EQ(ads->InitState(), AdInitState::Failed);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(),
              std::optional<std::string>("MAX init failed \u2014 [-1] rewarded ad-unit id not configured for this platform (track=Live)"));
    EXPECT_TRUE(console.Contains("[AdService] rewarded ad-unit id not configured for this platform (track=Live); ads disabled."));
    EXPECT_FALSE(ads->IsAdAvailable());
    EXPECT_EQ(AdsServiceReports(AdsService::NotInitializedReport).size(), 1u);
}

TEST_F(AdsServiceTest, WithoutConfigTheServiceRefusesAndReportsTheMissingConfig) {
    // nullptr becomes a JSON null, for which StartAds adds no config at all; an empty object would
    // add one with default values.
    StartAds(nullptr);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("AdConfig not found"));
    EXPECT_FALSE(ads->IsAdAvailable());
    // Exactly one report is expected, and its text is empty; an empty list would mean that none
    // was filed.
    EXPECT_EQ(AdsServiceReports(AdsService::NoConfigReport), std::vector<std::string>{""});
    ads->BeginConsentFlow();
    EXPECT_EQ(ads->InitState(), AdInitState::Failed);
    EXPECT_TRUE(console.Contains("[AdService] AdServiceConfig not found; ads disabled."));
    // The result is read without a tick, so a refused show has to complete at once and not leave
    // its caller waiting.
    EXPECT_EQ(ads->ShowRewardedAsync(AdRewardSlotId::WinScreenIncreaseReward).Result().Outcome, ShowAdOutcome::Disabled);
}

TEST_F(AdsServiceTest, TestTracksRegisterTheConfiguredAndTheDeviceIdsOnceAndNeverTheZeroId) {
    struct Case {
        const char* name;
        BuildTrack track;
        std::optional<std::string> device;
        // No value means the settings carry no list at all, which is not the same as an empty
        // list.
        std::optional<std::vector<std::string>> expected;
        std::string unit;
    };
    const std::vector<Case> cases{
        {"device already listed", BuildTrack::Dev, "dev-b", std::vector<std::string>{"dev-a", "dev-b"}, "unit-dev"},
        {"device added last", BuildTrack::Payment, "dev-c", std::vector<std::string>{"dev-a", "dev-b", "dev-c"}, "unit-dev"},
        {"zero id", BuildTrack::Main, AdsService::ZeroAdvertisingId, std::vector<std::string>{"dev-a", "dev-b"}, "unit-dev"},
        {"live track", BuildTrack::Live, "dev-c", std::nullopt, "unit-live"},
    };
    // One config serves all cases. The empty entry is dropped, leaving dev-a and dev-b; a device
    // id of dev-b is then not doubled, and dev-c is put at the end.
    StartAds(WithUnits({{"TestDeviceAdvertisingIds", {"dev-a", "", "dev-b"}}}));
    // The stored id has spaces around it, capitals and no dashes. The settings must show it
    // trimmed, in lower case and split 8-4-4-4-12.
    Storage().Set<std::string>("PlayerIdStorageKey", " ABCDEF01ABCDEF01ABCDEF01ABCDEF01 ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh service per case: each initialises once.
        AdsService fresh;
        // Track and id source must be set before the flow begins, since the settings checked below
        // are built there, without a tick.
        fresh.Init(Context());
        fresh.SetBuildTrack(c.track);
        fresh.SetAdvertisingIdSource([&c] { return c.device; });
        fresh.BeginConsentFlow();
        ASSERT_TRUE(fresh.LastSettings().has_value());
        EXPECT_EQ(fresh.LastSettings()->TestDeviceAdvertisingIds, c.expected);
        EXPECT_EQ(fresh.LastSettings()->RewardedAdUnitId, c.unit);
        EXPECT_EQ(fresh.LastSettings()->UserId, "abcdef01-abcd-ef01-abcd-ef01abcdef01");
    }
}

TEST_F(AdsServiceTest, NothingIsRememberedWhileTheSdkIsStillStarting) {
    StartAds(WithUnits());
    // The SDK never answers, so the flow stays open; writing the version at this point would make
    // a later launch skip a consent that was never settled.
    AdsServiceTestSdk::Instance().ScriptInit(AdsServiceTestSdk::InitMode::Never);
    ads->BeginConsentFlow();
    Tick(3);
    EXPECT_FALSE(ads->IsConsentResolved());
    EXPECT_FALSE(Storage().HasKey(AdsService::ResolvedConsentVersionKey));
}

TEST_F(AdsServiceTest, AnInitialisedSdkMarksConsentResolvedForItsVersion) {
    StartAds(WithUnits({{"ConsentVersion", 3}}));
    BeginWithSdkUp();
    ASSERT_EQ(ads->InitState(), AdInitState::Initialized);
    EXPECT_TRUE(ads->IsConsentResolved());
    // The fallback of 0 differs from the configured 3, so a missing key could not pass.
    EXPECT_EQ(Storage().Get<std::int32_t>(AdsService::ResolvedConsentVersionKey, 0), 3);
    EXPECT_TRUE(Storage().HasKey(AdsService::ResolvedConsentAttKey));
}

TEST_F(AdsServiceTest, AConsentVersionBelowOneStoresNothing) {
    // Version 0 turns the memory off: the SDK comes up as usual, yet consent does not count as
    // resolved and the next launch waits again.
    StartAds(WithUnits({{"ConsentVersion", 0}}));
    BeginWithSdkUp();
    ASSERT_EQ(ads->InitState(), AdInitState::Initialized);
    EXPECT_FALSE(ads->IsConsentResolved());
    EXPECT_FALSE(Storage().HasKey(AdsService::ResolvedConsentVersionKey));
}

// One boot's consent wait: the config, whether the flow begins, the SDK's start, the network and
// a version resolved on an earlier launch; the frames after which the wait ends (0: at once).
struct AdsConsentWaitCase {
    const char* name;
    nlohmann::json fields;
    bool begins;
    AdsServiceTestSdk::InitMode init;
    // Seconds until the simulated SDK answers; it matters only with AfterDelay.
    double initDelay;
    bool online;
    std::int32_t storedVersion;
    int endsAfterFrames;
};

TEST_F(AdsServiceTest, TheBootWaitEndsWhenTheFlowSettlesOrAtItsBounds) {
    // Frames are sixtieths of a second, and the base grace set in the loop is 2 seconds. With an
    // SDK that never answers the wait lasts the grace plus five seconds: (2 + 5) * 60 = 420. A
    // grace of 30 is cut to 5, giving 600, and -3 is raised to 0, giving 300. An answer after 4
    // seconds ends the wait at 240, past the grace but before the outer bound.
    const std::vector<AdsConsentWaitCase> cases{
        {"never begun", WithUnits(), false, AdsServiceTestSdk::InitMode::Never, 0.0, true, 0, 0},
        {"offline", WithUnits(), true, AdsServiceTestSdk::InitMode::Never, 0.0, false, 0, 0},
        {"resolved on an earlier launch", WithUnits({{"ConsentVersion", 2}}), true, AdsServiceTestSdk::InitMode::Never, 0.0, true, 2, 0},
        {"resolved for an older version", WithUnits({{"ConsentVersion", 2}}), true, AdsServiceTestSdk::InitMode::AfterDelay, 1.0, true, 1, 60},
        {"version 0 waits every launch", WithUnits({{"ConsentVersion", 0}}), true, AdsServiceTestSdk::InitMode::AfterDelay, 1.0, true, 0, 60},
        {"settles within the grace", WithUnits(), true, AdsServiceTestSdk::InitMode::AfterDelay, 1.0, true, 0, 60},
        {"settles after the grace", WithUnits(), true, AdsServiceTestSdk::InitMode::AfterDelay, 4.0, true, 0, 240},
        {"never settles: grace and five seconds", WithUnits(), true, AdsServiceTestSdk::InitMode::Never, 0.0, true, 0, 420},
        {"a grace of 30 counts as 5", WithUnits({{"BootConsentBlockSeconds", 30}}), true, AdsServiceTestSdk::InitMode::Never, 0.0, true, 0, 600},
        {"a grace of -3 counts as 0", WithUnits({{"BootConsentBlockSeconds", -3}}), true, AdsServiceTestSdk::InitMode::Never, 0.0, true, 0, 300},
        {"failed at once", {{"RewardedAdUnitId_Android", "unit-live"}, {"RewardedAdUnitId_Android_Dev", ""}}, true, AdsServiceTestSdk::InitMode::Never, 0.0, true, 0, 0},
    };
    StartAds(WithUnits());
    for (const AdsConsentWaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsServiceTestSdk::Instance().Reset();
        AdsServiceTestSdk::Instance().ScriptInit(c.init, c.initDelay);
        // Written for every case, 0 included, because a case whose SDK came up leaves its own
        // version in the shared storage.
        Storage().Set<std::int32_t>(AdsService::ResolvedConsentVersionKey, c.storedVersion);
        // All three values are given anew for each case so that none lingers from the one before.
        // The case's own fields are merged last and win: a ConsentVersion of 0 there replaces the
        // 1 here.
        nlohmann::json fields{{"ConsentVersion", 1}, {"BootConsentBlockSeconds", 2}, {"InitTimeoutSeconds", 10}};
        fields.update(c.fields);
        Service<ConfigService>().GetConfigSingleton<AdServiceConfig>()->ApplyOverrides(fields);
        // A fresh service per case: each launch begins its flow once.
        AdsService fresh;
        fresh.Init(Context());
        fresh.SetBuildTrack(BuildTrack::Dev);
        fresh.SetReachability([online = c.online] { return online; });
        if (c.begins) fresh.BeginConsentFlow();
        auto wait = fresh.WaitForConsentAsync();
        int frames = 0;
        // The cap lies above the longest expected wait of 600 frames, so a wait that never ends
        // fails the assertion below instead of hanging the run.
        while (!wait.IsCompleted() && frames < 700) {
            // The fresh service moves its SDK's clock, as the registered one would.
            fresh.UpdateService(kFrame);
            Tick();
            ++frames;
        }
        ASSERT_TRUE(wait.IsCompleted());
        // Two frames of slack allow for an answer being noticed a frame or so after the time has
        // run out.
        EXPECT_NEAR(frames, c.endsAfterFrames, 2);
        // The status is the same however the wait ended, so a caller cannot tell a settled flow
        // from an expired one by it.
        EXPECT_EQ(wait.Result(), AdTrackingStatus::Unavailable);
    }
}

TEST_F(AdsServiceTest, ATimedOutStartIsRememberedOnlyOnceALateEventPromotesIt) {
    // The timeout is 1 second and the SDK answers after 3. Ticking 90 frames reaches 1.5 seconds,
    // when the start has timed out; 120 more reach 3.5 seconds, when the late answer has come.
    StartAds(WithUnits({{"ConsentVersion", 4}, {"InitTimeoutSeconds", 1}}));
    AdsServiceTestSdk::Instance().ScriptInit(AdsServiceTestSdk::InitMode::AfterDelay, 3.0);
    ads->BeginConsentFlow();
    Tick(90);
    ASSERT_EQ(ads->InitState(), AdInitState::Failed) << "timed out";
    // Settled and resolved are different things: a failed start settles the flow, but nothing is
    // stored for later launches.
    EXPECT_TRUE(ads->IsConsentFlowSettled());
    EXPECT_FALSE(Storage().HasKey(AdsService::ResolvedConsentVersionKey));
    Tick(120);
    ASSERT_EQ(ads->InitState(), AdInitState::Initialized) << "the late start promoted it";
    EXPECT_EQ(Storage().Get<std::int32_t>(AdsService::ResolvedConsentVersionKey, 0), 4);
    EXPECT_EQ(Storage().Get<std::int32_t>(AdsService::ResolvedConsentAttKey, -1), static_cast<std::int32_t>(AdTrackingStatus::Unavailable));
}

TEST_F(AdsServiceTest, WarmFillStartsFromItsLevelAndWaitsForTheSdk) {
    StartAds(WithUnits());
    AdsServiceTestSdk& sdk = AdsServiceTestSdk::Instance();
    sdk.ScriptInit(AdsServiceTestSdk::InitMode::AfterDelay, 1.0);
    ads->BeginConsentFlow();
    // Level 5 does not ask for an ad and level 6 does, which fixes the first level that triggers
    // the early load under the default config.
    ads->NotifyLevelStarted(5);
    EXPECT_FALSE(ads->IsWarmFillRequested());
    ads->NotifyLevelStarted(6);
    EXPECT_TRUE(ads->IsWarmFillRequested());
    // The request is only noted for now; the load itself follows once the SDK has initialised,
    // with no second notification needed.
    EXPECT_EQ(sdk.LoadCalls(), 0) << "not before the SDK is up";
    Tick(90);
    ASSERT_EQ(ads->InitState(), AdInitState::Initialized);
    EXPECT_EQ(sdk.LoadCalls(), 1);
    ads->NotifyLevelStarted(7);
    Tick(3);
    EXPECT_EQ(sdk.LoadCalls(), 1) << "once per run";
}

TEST_F(AdsServiceTest, TheUnavailableReasonNamesAMissingFillAndTheLoadError) {
    StartAds(WithUnits());
    // Asked before the flow has even begun, the reason is already the one for a starting SDK. The
    // empty report list checked further down shows that this question files no report.
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("MAX SDK still initializing"));
    AdsServiceTestSdk& sdk = AdsServiceTestSdk::Instance();
    BeginWithSdkUp();
    ASSERT_EQ(ads->InitState(), AdInitState::Initialized);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("No ad loaded yet (no fill)"));
    EXPECT_FALSE(ads->IsAdAvailable());
    EXPECT_TRUE(AdsServiceReports(AdsService::NotInitializedReport).empty());
    // The failed answer is queued before the level notification, because that notification sets
    // off the load that uses it up. Its code and message then appear in the reason in place of the
    // general "no fill" text.
    sdk.QueueLoadAnswer({false, {204, "No Fill"}, 0.0});
    ads->NotifyLevelStarted(10);
    Tick(3);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("No ad loaded \u2014 [204] No Fill"));
}

TEST_F(AdsServiceTest, DisabledAdsCreateNothingAndGiveTheirReason) {
    StartAds(WithUnits({{"AdsEnabled", false}}));
    ads->BeginConsentFlow();
    // Switched off is not a failure: the state stays at its initial value, no ad stack is created
    // and no report is filed.
    EXPECT_EQ(ads->InitState(), AdInitState::NotInitialized);
    EXPECT_EQ(ads->AdStack(), nullptr);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("Ads disabled in config"));
    EXPECT_FALSE(ads->IsAdAvailable());
    EXPECT_TRUE(AdsServiceReports(AdsService::NotInitializedReport).empty());
}

}  // namespace
}  // namespace parlor
