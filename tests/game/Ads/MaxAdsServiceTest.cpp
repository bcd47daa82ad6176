/*
 * Runs the whole ads service on a simulated SDK and a manual scheduler: start-up, time-outs, warm
 * fill, shows, revenue and disposal. Initialisation has to succeed before the controllers exist,
 * and StartWarmFill has to follow before an ad is loaded and can be shown. The tests script the
 * SDK's answer first, then call the service and let time pass with Run, checking state,
 * diagnostics and SDK call counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Ads/MaxAdsService.h"
#include "support/AdsStackFixture.h"

namespace parlor::test {
namespace {

using Sdk = engine::AdMediationSimulator;

// Records state changes of the service created with the fixture. A test that replaces the service
// does not hear the new one through this connection.
class MaxAdsServiceTest : public AdsStackTest {
public:
    MaxAdsServiceTest() {
        settings.RewardedAdUnitId = Unit;
        states = ads->InitStateChanged().Connect([this](AdInitState s) { seen.push_back(s); });
    }
    // With the SDK already started, initialisation finishes inside the call, so the service is
    // ready when this returns and the task can be dropped.
    void InitNow() {
        sdk.ScriptInit(Sdk::InitMode::AlreadyDone);
        ads->InitializeAsync(settings).Forget();
    }

    MaxAdsSettings settings;
    std::unique_ptr<MaxAdsService> ads = std::make_unique<MaxAdsService>(std::make_unique<MaxConnector>(sdk, false), scheduler, logger);
    std::vector<AdInitState> seen;
    engine::Connection states;
};

TEST_F(MaxAdsServiceTest, AnAlreadyStartedSdkInitialisesWithinTheCall) {
    sdk.ScriptInit(Sdk::InitMode::AlreadyDone);
    engine::Task<void> init = ads->InitializeAsync(settings);
    EXPECT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_EQ(ads->InitState(), AdInitState::Initialized);
    EXPECT_TRUE(ads->HasControllers());
    // No time-out wait may be left behind when the answer is immediate.
    EXPECT_EQ(scheduler->PendingWaits(), 0u);
    EXPECT_EQ(seen, (std::vector<AdInitState>{AdInitState::Initializing, AdInitState::Initialized}));
}

TEST_F(MaxAdsServiceTest, ATimedOutInitFailsAndALateInitEventPromotesIt) {
    // The SDK answers after 15 s, long past the time-out, so the first Run ends in failure and the
    // second, of 14 s, reaches the late answer.
    sdk.ScriptInit(Sdk::InitMode::AfterDelay, 15);
    settings.InitTimeoutSeconds = 0;  // acts as 1 s
    engine::Task<void> init = ads->InitializeAsync(settings);
    Run(1);
    // Callers learn of a time-out from the state and the diagnostics, not from the task, which
    // completes normally.
    ASSERT_TRUE(init.IsCompletedSuccessfully()) << "a time-out is no failure of the call";
    EXPECT_EQ(ads->InitState(), AdInitState::Failed);
    EXPECT_EQ(scheduler->Requested, std::vector<double>{1});
    ASSERT_TRUE(ads->Diagnostics().LastInitError.has_value());
    EXPECT_EQ(ads->Diagnostics().LastInitError->ToString(), "[-1] MAX init timed out");
    EXPECT_EQ(logger->Warnings,
              std::vector<std::string>{"MAX init timed out; a later InitializeAsync may retry, or a late init event will promote."});
    EXPECT_FALSE(ads->HasControllers());

    Run(14);
    EXPECT_EQ(ads->InitState(), AdInitState::Initialized);
    // The late success also clears the stored error and builds the controllers, so the service
    // ends up as if it had started in time.
    EXPECT_FALSE(ads->Diagnostics().LastInitError.has_value());
    EXPECT_TRUE(ads->HasControllers());
    EXPECT_EQ(seen, (std::vector<AdInitState>{AdInitState::Initializing, AdInitState::Failed, AdInitState::Initialized}));
}

TEST_F(MaxAdsServiceTest, ARetryAfterATimeOutWaitsAgainWithoutRestartingTheSdk) {
    sdk.ScriptInit(Sdk::InitMode::Never);
    ads->InitializeAsync(settings).Forget();
    Run(10);
    ASSERT_EQ(ads->InitState(), AdInitState::Failed);
    ads->InitializeAsync(settings).Forget();
    EXPECT_EQ(ads->InitState(), AdInitState::Initializing);
    Run(10);
    EXPECT_EQ(ads->InitState(), AdInitState::Failed);
    // The second attempt waits a full time-out again but relies on the SDK start already under
    // way, hence a single SDK call.
    EXPECT_EQ(sdk.InitializeCalls(), 1);
    EXPECT_EQ(scheduler->Requested, (std::vector<double>{10, 10}));
}

TEST_F(MaxAdsServiceTest, InitializeWhileInitialisingReturnsButItsSettingsWin) {
    sdk.ScriptInit(Sdk::InitMode::AfterDelay, 2);
    engine::Task<void> first = ads->InitializeAsync(settings);
    MaxAdsSettings other = settings;
    // Only the unit differs, so the unit that gets loaded shows which settings were used.
    other.RewardedAdUnitId = "unit-other";
    engine::Task<void> second = ads->InitializeAsync(other);
    // The second call does not wait for the SDK; the first task stays open until the SDK answers.
    // The settings are still replaced, because the controllers are built only on success.
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(first.IsCompleted());
    Run(2);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    ads->StartWarmFill();
    Run();
    EXPECT_TRUE(sdk.IsRewardedReady("unit-other"));
    EXPECT_FALSE(sdk.IsRewardedReady(Unit));
}

TEST_F(MaxAdsServiceTest, ACanceledInitGoesBackToNotInitialized) {
    sdk.ScriptInit(Sdk::InitMode::Never);
    engine::CancellationTokenSource cts;
    engine::Task<void> init = ads->InitializeAsync(settings, cts.Token());
    cts.Cancel();
    // Either ending of the task is accepted. What matters is the state, which must not stay at
    // Initializing, or later calls would be taken for repeats.
    EXPECT_TRUE(init.IsCanceled() || init.IsFaulted());
    EXPECT_EQ(ads->InitState(), AdInitState::NotInitialized);
}

TEST_F(MaxAdsServiceTest, WarmFillRunsOnceAndOnlyWhenInitialised) {
    sdk.ScriptInit(Sdk::InitMode::AfterDelay, 1);
    ads->InitializeAsync(settings).Forget();
    // Too early: there are no controllers yet, so this loads nothing, and it must not stop the
    // later call from working.
    ads->StartWarmFill();
    Run();
    EXPECT_EQ(sdk.LoadCalls(), 0) << "before the SDK is up";
    Run(1);
    ads->StartWarmFill();
    Run();
    EXPECT_EQ(sdk.LoadCalls(), 1);
    EXPECT_TRUE(ads->IsRewardedReady());
    sdk.ExpireAd(Unit);
    // The ad is gone, but a repeated warm fill does not load again. Reloading is left to the fill
    // controller's own checks.
    ads->StartWarmFill();
    EXPECT_EQ(sdk.LoadCalls(), 1) << "later loads belong to the fill";
}

TEST_F(MaxAdsServiceTest, ShowsThatNeverReachTheSdk) {
    struct Case {
        const char* name;
        bool initialise;
        bool enabled;
        AdReference reference;
        ShowAdOutcome outcome;
    };
    // The first two rows have no controllers and report Disabled. The last two have an ad loaded
    // but ask for another or an empty reference, and report NotReady.
    for (const Case& c : {Case{"no settings", false, true, "rewarded", ShowAdOutcome::Disabled},
                          Case{"disabled", true, false, "rewarded", ShowAdOutcome::Disabled},
                          Case{"other reference", true, true, "interstitial", ShowAdOutcome::NotReady},
                          Case{"no name", true, true, AdReference(), ShowAdOutcome::NotReady}}) {
        sdk.Reset();
        // A new service for each row, so that settings and controllers of the previous one cannot
        // affect the result.
        ads = std::make_unique<MaxAdsService>(std::make_unique<MaxConnector>(sdk, false), scheduler, logger);
        settings.Enabled = c.enabled;
        if (c.initialise) {
            InitNow();
            ads->StartWarmFill();
            Run();
        }
        auto show = ads->ShowRewardedAsync(c.reference, "p", "");
        // These refusals finish within the call, so the result can be read without a Run.
        ASSERT_TRUE(show.IsCompletedSuccessfully()) << c.name;
        EXPECT_EQ(show.Result().Outcome, c.outcome) << c.name;
        EXPECT_EQ(show.Result().Reference, c.reference) << c.name;
        EXPECT_EQ(sdk.ShowCalls(), 0) << c.name;
        EXPECT_EQ(ads->HasControllers(), c.initialise && c.enabled) << c.name;
    }
}

TEST_F(MaxAdsServiceTest, RevenueFindsTheImpressionShownAndDiagnosticsKeepTheShow) {
    InitNow();
    ads->StartWarmFill();
    Run();
    std::vector<std::optional<std::string>> revenue;
    // Connected before the show, so the payment made while the ad plays is caught as the first of
    // three entries.
    auto paid = ads->AdRevenuePaid().Connect([&](const std::optional<std::string>& id, const AdInfo&) { revenue.push_back(id); });
    std::vector<AdFunnelEvent> funnel;
    auto steps = ads->RewardedFunnel().Connect([&](const AdFunnelEvent& e) { funnel.push_back(e); });
    auto show = ads->ShowRewardedAsync("rewarded", "WinScreenIncreaseReward", "");
    // Lets the ad play long enough to earn the reward; the close tap then ends the show, and the
    // next Run delivers the remaining events and the reload.
    Run(5);
    sdk.TapClose();
    Run();
    ASSERT_TRUE(show.IsCompletedSuccessfully());
    const ShowAdResult result = show.Result();
    ASSERT_EQ(result.Outcome, ShowAdOutcome::Rewarded);
    ASSERT_FALSE(funnel.empty());
    // The id in the funnel, in the result and in the revenue is the same one, which lets the
    // analytics join them.
    EXPECT_EQ(funnel.front().ImpressionId, result.ImpressionId);
    // Revenue reported after the close still finds it; another unit finds none.
    sdk.PayRevenue(Unit, {});
    sdk.PayRevenue("unit-other", {});
    Run();
    ASSERT_EQ(revenue.size(), 3u);
    EXPECT_EQ(revenue[0], result.ImpressionId) << "during the show";
    EXPECT_EQ(revenue[1], result.ImpressionId);
    EXPECT_EQ(revenue[2], std::nullopt);

    const AdDiagnostics& diagnostics = ads->Diagnostics();
    ASSERT_TRUE(diagnostics.LastShowResult.has_value());
    EXPECT_EQ(diagnostics.LastShowResult->Outcome, ShowAdOutcome::Rewarded);
    EXPECT_TRUE(diagnostics.LastShowDisplayed);
    EXPECT_TRUE(diagnostics.LastShowRewardReceived);
    EXPECT_TRUE(diagnostics.RewardedReady) << "the next ad was loaded after the show";
}

TEST_F(MaxAdsServiceTest, ANotReadyShowDropsItsImpression) {
    InitNow();
    std::vector<std::optional<std::string>> revenue;
    auto paid = ads->AdRevenuePaid().Connect([&](const std::optional<std::string>& id, const AdInfo&) { revenue.push_back(id); });
    // Warm fill was not started, so no ad is loaded and the show ends at once as NotReady.
    auto show = ads->ShowRewardedAsync("rewarded", "p", "");
    EXPECT_EQ(show.Result().Outcome, ShowAdOutcome::NotReady);
    sdk.PayRevenue(Unit, {});
    Run();
    // The refused show must not remain as the latest impression, or this payment would be credited
    // to an ad nobody saw.
    EXPECT_EQ(revenue, std::vector<std::optional<std::string>>{std::nullopt});
}

TEST_F(MaxAdsServiceTest, DisposeEndsAShowAndUnsubscribes) {
    InitNow();
    ads->StartWarmFill();
    Run();
    Sdk::ShowScript hang;
    // The SDK will not end this show by itself, so only Dispose can complete the task.
    hang.Mode = Sdk::ShowMode::Hang;
    sdk.SetShowScript(hang);
    auto show = ads->ShowRewardedAsync("rewarded", "p", "");
    ads->Dispose();
    ASSERT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_EQ(show.Result().Outcome, ShowAdOutcome::Timeout);
    // The service object still exists here, so the subscriptions were removed by Dispose and not
    // by destruction.
    EXPECT_EQ(sdk.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace parlor::test
