#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Services/AdsService/AdsService.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/StorageService/IStorageService.h"
#include "engine/sdk/ads/AdMediationSimulator.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using AdsServiceTestSdk = engine::AdMediationSimulator;

class AdsServiceTest : public ::parlor::test::MetaGameTest {
protected:
    AdsServiceTest() { AdsServiceTestSdk::Instance().Reset(); }
    ~AdsServiceTest() override { AdsServiceTestSdk::Instance().Reset(); }

    // No config when `fields` is null.
    void StartAds(const nlohmann::json& fields, BuildTrack track = BuildTrack::Dev) {
        ads = &AddService<AdsService>();
        if (!fields.is_null()) extraConfigs.push_back({"AdServiceConfig", "ad5ad5ad5ad5ad5ad5ad5ad5ad5ad5ad", "AdServiceConfig", fields, true});
        Start();
        ads->SetBuildTrack(track);
    }
    static nlohmann::json WithUnits(nlohmann::json fields = nlohmann::json::object()) {
        fields["RewardedAdUnitId_Android"] = "unit-live";
        fields["RewardedAdUnitId_Android_Dev"] = "unit-dev";
        return fields;
    }
    void BeginWithSdkUp() {
        AdsServiceTestSdk::Instance().ScriptInit(AdsServiceTestSdk::InitMode::AlreadyDone);
        ads->BeginConsentFlow();
        Tick(3);
    }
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
    StartAds(nlohmann::json{{"RewardedAdUnitId_Android_Dev", "unit-dev"}}, BuildTrack::Live);
    ads->BeginConsentFlow();
    EXPECT_EQ(ads->InitState(), AdInitState::Failed);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(),
              std::optional<std::string>("MAX init failed \u2014 [-1] rewarded ad-unit id not configured for this platform (track=Live)"));
    EXPECT_TRUE(console.Contains("[AdService] rewarded ad-unit id not configured for this platform (track=Live); ads disabled."));
    EXPECT_FALSE(ads->IsAdAvailable());
    EXPECT_EQ(AdsServiceReports(AdsService::NotInitializedReport).size(), 1u);
}

TEST_F(AdsServiceTest, WithoutConfigTheServiceRefusesAndReportsTheMissingConfig) {
    StartAds(nullptr);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("AdConfig not found"));
    EXPECT_FALSE(ads->IsAdAvailable());
    EXPECT_EQ(AdsServiceReports(AdsService::NoConfigReport), std::vector<std::string>{""});
    ads->BeginConsentFlow();
    EXPECT_EQ(ads->InitState(), AdInitState::Failed);
    EXPECT_TRUE(console.Contains("[AdService] AdServiceConfig not found; ads disabled."));
    EXPECT_EQ(ads->ShowRewardedAsync(AdRewardSlotId::WinScreenIncreaseReward).Result().Outcome, ShowAdOutcome::Disabled);
}

TEST_F(AdsServiceTest, TestTracksRegisterTheConfiguredAndTheDeviceIdsOnceAndNeverTheZeroId) {
    struct Case {
        const char* name;
        BuildTrack track;
        std::optional<std::string> device;
        std::optional<std::vector<std::string>> expected;
        std::string unit;
    };
    const std::vector<Case> cases{
        {"device already listed", BuildTrack::Dev, "dev-b", std::vector<std::string>{"dev-a", "dev-b"}, "unit-dev"},
        {"device added last", BuildTrack::Payment, "dev-c", std::vector<std::string>{"dev-a", "dev-b", "dev-c"}, "unit-dev"},
        {"zero id", BuildTrack::Main, AdsService::ZeroAdvertisingId, std::vector<std::string>{"dev-a", "dev-b"}, "unit-dev"},
        {"live track", BuildTrack::Live, "dev-c", std::nullopt, "unit-live"},
    };
    StartAds(WithUnits({{"TestDeviceAdvertisingIds", {"dev-a", "", "dev-b"}}}));
    Storage().Set<std::string>("PlayerIdStorageKey", " ABCDEF01ABCDEF01ABCDEF01ABCDEF01 ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh service per case: each initialises once.
        AdsService fresh;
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
    EXPECT_EQ(Storage().Get<std::int32_t>(AdsService::ResolvedConsentVersionKey, 0), 3);
    EXPECT_TRUE(Storage().HasKey(AdsService::ResolvedConsentAttKey));
}

TEST_F(AdsServiceTest, AConsentVersionBelowOneStoresNothing) {
    StartAds(WithUnits({{"ConsentVersion", 0}}));
    BeginWithSdkUp();
    ASSERT_EQ(ads->InitState(), AdInitState::Initialized);
    EXPECT_FALSE(ads->IsConsentResolved());
    EXPECT_FALSE(Storage().HasKey(AdsService::ResolvedConsentVersionKey));
}

TEST_F(AdsServiceTest, TheBootWaitEndsAtOnceWhenOfflineOrAlreadyResolvedAndIsClampedOtherwise) {
    StartAds(WithUnits({{"BootConsentBlockSeconds", 30}}));
    EXPECT_DOUBLE_EQ(ads->ConsentBlockSeconds(), 5.0);
    EXPECT_TRUE(ads->WaitForConsentAsync().IsCompleted()) << "never started";
    ads->SetConsentAnswer(AdTrackingStatus::Authorized, 60.0);
    ads->SetReachability([] { return false; });
    ads->BeginConsentFlow();
    EXPECT_TRUE(ads->WaitForConsentAsync().IsCompleted()) << "offline";
    ads->SetReachability([] { return true; });
    Storage().Set<std::int32_t>(AdsService::ResolvedConsentVersionKey, 1);
    EXPECT_TRUE(ads->WaitForConsentAsync().IsCompleted()) << "resolved on an earlier launch";
    Storage().Set<std::int32_t>(AdsService::ResolvedConsentVersionKey, 0);
    EXPECT_FALSE(ads->WaitForConsentAsync().IsCompleted()) << "online and unresolved: the boot waits";
}

TEST_F(AdsServiceTest, ANegativeGraceCountsAsNone) {
    StartAds(WithUnits({{"BootConsentBlockSeconds", -3}}));
    EXPECT_DOUBLE_EQ(ads->ConsentBlockSeconds(), 0.0);
}

TEST_F(AdsServiceTest, WarmFillStartsFromItsLevelAndWaitsForTheSdk) {
    StartAds(WithUnits());
    AdsServiceTestSdk& sdk = AdsServiceTestSdk::Instance();
    sdk.ScriptInit(AdsServiceTestSdk::InitMode::AfterDelay, 1.0);
    ads->BeginConsentFlow();
    ads->NotifyLevelStarted(5);
    EXPECT_FALSE(ads->IsWarmFillRequested());
    ads->NotifyLevelStarted(6);
    EXPECT_TRUE(ads->IsWarmFillRequested());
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
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("MAX SDK still initializing"));
    AdsServiceTestSdk& sdk = AdsServiceTestSdk::Instance();
    BeginWithSdkUp();
    ASSERT_EQ(ads->InitState(), AdInitState::Initialized);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("No ad loaded yet (no fill)"));
    EXPECT_FALSE(ads->IsAdAvailable());
    EXPECT_TRUE(AdsServiceReports(AdsService::NotInitializedReport).empty());
    sdk.QueueLoadAnswer({false, {204, "No Fill"}, 0.0});
    ads->NotifyLevelStarted(10);
    Tick(3);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("No ad loaded \u2014 [204] No Fill"));
}

TEST_F(AdsServiceTest, DisabledAdsCreateNothingAndGiveTheirReason) {
    StartAds(WithUnits({{"AdsEnabled", false}}));
    ads->BeginConsentFlow();
    EXPECT_EQ(ads->InitState(), AdInitState::NotInitialized);
    EXPECT_EQ(ads->AdStack(), nullptr);
    EXPECT_EQ(ads->GetRewardedUnavailableReason(), std::optional<std::string>("Ads disabled in config"));
    EXPECT_FALSE(ads->IsAdAvailable());
    EXPECT_TRUE(AdsServiceReports(AdsService::NotInitializedReport).empty());
}

}  // namespace
}  // namespace parlor
