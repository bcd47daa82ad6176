/*
 * Drives the controller that keeps a rewarded ad loaded, through its states of idle, loading,
 * backoff, ready, showing and disabled. A simulated SDK gives scripted load answers, and a manual
 * scheduler records each requested wait, so retry timing is checked without real delays. Nothing
 * is delivered until Run is called, which lets a test stop between a request and its answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Ads/AdFillController.h"
#include "support/AdsStackFixture.h"

namespace parlor::test {
namespace {

using Sdk = engine::AdMediationSimulator;
using State = AdFillController::State;

// The members are public because the case tables hold lambdas that reach them through a reference
// to this class, which protected access would forbid from a derived test.
class AdFillControllerTest : public AdsStackTest {
public:
    // Starts the SDK and lets it finish before the fill is built on the connector and the current
    // scheduler. A test that wants a fresh scheduler has to replace it before calling this.
    void Make(int cap = 64) {
        connector = std::make_unique<MaxConnector>(sdk, false);
        connector->InitializeSdk();
        Run();
        fill = std::make_unique<AdFillController>(*connector, *scheduler, Unit, cap, *logger);
    }
    void FailLoads(int n) {
        // Queues n failing answers; loads after those use the simulator's normal answer, which is
        // how a run of failures ends in success.
        for (int i = 0; i < n; ++i) sdk.QueueLoadAnswer({false, {204, "No Fill"}, 0});
    }
    // Lets every pending retry run out, one wait at a time.
    void RunRetries(int n) {
        // 64 is the longest wait in these tests, so one pass is enough for any single retry.
        for (int i = 0; i < n; ++i) Run(64);
    }

    std::unique_ptr<MaxConnector> connector;
    // Declared after the connector it uses, so it is destroyed first.
    std::unique_ptr<AdFillController> fill;
};

TEST_F(AdFillControllerTest, BackoffDoublesUpToTheCapAndASuccessResetsIt) {
    struct Case {
        int cap;
        int failures;
        std::vector<double> waits;
    };
    // The wait doubles from 1 s and is cut at the cap: with 5, the fourth wait would be 8 and
    // becomes 5. A cap of 0 still waits 1 s, so failures do not cause a tight loop of loads.
    for (const Case& c : {Case{64, 8, {1, 2, 4, 8, 16, 32, 64, 64}}, Case{0, 3, {1, 1, 1}}, Case{5, 4, {1, 2, 4, 5}}}) {
        sdk.Reset();
        scheduler = std::make_shared<ManualAdsScheduler>();
        Make(c.cap);
        FailLoads(c.failures);
        fill->Start();
        Run();
        RunRetries(c.failures);
        EXPECT_EQ(scheduler->Requested, c.waits) << "cap " << c.cap;
        EXPECT_EQ(fill->CurrentState(), State::Ready);
        EXPECT_EQ(fill->RetryAttempt(), 0);
        EXPECT_FALSE(fill->LastError().has_value());
        // The next failure after a success waits 1 s again.
        scheduler->Requested.clear();
        sdk.ExpireAd(Unit);
        FailLoads(1);
        // This call does more than check: it finds the ad gone and starts the reload, so the
        // failing answer has to be queued before it.
        EXPECT_FALSE(fill->IsReady());
        Run();
        EXPECT_EQ(scheduler->Requested, std::vector<double>{1}) << "cap " << c.cap;
        ASSERT_TRUE(fill->LastError().has_value());
        EXPECT_EQ(fill->LastError()->ToString(), "[204] No Fill");
        // The next pass replaces the scheduler and the connector this fill was built on, so it has
        // to go first.
        fill.reset();
    }
}

TEST_F(AdFillControllerTest, TriggersThatDoNotFitTheStateChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(AdFillControllerTest&)> act;
        State state;
        int loads;
        size_t waits;
    };
    // Each row gives a sequence of triggers, then the expected state, the number of load calls and
    // the number of waits requested. A stray trigger would show up as an extra load or wait.
    const std::vector<Case> cases = {
        {"start twice", [](AdFillControllerTest& t) { t.fill->Start(); t.fill->Start(); }, State::Loading, 1, 0},
        {"start during backoff",
         [](AdFillControllerTest& t) {
             t.FailLoads(1);
             t.fill->Start();
             t.Run();
             // A start during backoff must not skip the wait, so the load count stays at 1.
             t.fill->Start();
         },
         State::Backoff, 1, 1},
        {"loaded event in Ready",
         [](AdFillControllerTest& t) {
             t.fill->Start();
             t.Run();
             // Emits the event directly, without a load behind it, to imitate a late or repeated
             // answer.
             t.connector->OnRewardedLoaded().Emit(Unit, AdInfo{});
         },
         State::Ready, 1, 0},
        {"loaded event in Showing",
         [](AdFillControllerTest& t) {
             t.fill->Start();
             t.Run();
             t.fill->NotifyShowStarted();
             t.connector->OnRewardedLoaded().Emit(Unit, AdInfo{});
         },
         State::Showing, 1, 0},
        {"load answer of another unit",
         [](AdFillControllerTest& t) {
             // The unit's own load is still unanswered when both events for "other" arrive, so
             // acting on either would leave Loading.
             t.sdk.QueueLoadAnswer({true, {}, 5});
             t.fill->Start();
             t.connector->OnRewardedLoaded().Emit("other", AdInfo{});
             t.connector->OnRewardedLoadFailed().Emit("other", AdError{1, "x"});
         },
         State::Loading, 1, 0},
        {"show ended reloads",
         [](AdFillControllerTest& t) {
             t.fill->Start();
             t.Run();
             t.fill->NotifyShowStarted();
             t.sdk.ExpireAd(Unit);  // the show used it up
             // No Run follows, so the second load has been requested but not answered: Loading
             // with 2 calls.
             t.fill->NotifyShowEnded();
         },
         State::Loading, 2, 0},
        {"ad already held", [](AdFillControllerTest& t) { t.sdk.HoldLoadedAd(Unit); t.fill->Start(); }, State::Ready, 0, 0},
        {"throwing load backs off",
         [](AdFillControllerTest& t) {
             t.sdk.ThrowOnNextLoad("bridge down");
             t.fill->Start();
         },
         State::Backoff, 1, 1},
        {"disable in backoff, enable",
         [](AdFillControllerTest& t) {
             t.FailLoads(1);
             t.fill->Start();
             t.Run();
             t.fill->SetEnabled(false);
             // Enough time passes for the pending retry to fire, yet no load may happen while
             // disabled. Enabling then leads to Idle, not to a load; that takes a new start.
             t.RunRetries(2);
             EXPECT_EQ(t.fill->CurrentState(), State::Disabled);
             t.fill->SetEnabled(true);
         },
         State::Idle, 1, 1},
        {"after dispose",
         [](AdFillControllerTest& t) {
             t.FailLoads(1);
             t.fill->Start();
             t.Run();
             t.fill->Dispose();
             t.RunRetries(2);
             // Disposal is final: enabling, starting and a loaded event all leave the controller
             // Disabled.
             t.fill->SetEnabled(true);
             t.fill->Start();
             t.connector->OnRewardedLoaded().Emit(Unit, AdInfo{});
         },
         State::Disabled, 1, 1},
    };
    for (const Case& c : cases) {
        sdk.Reset();
        scheduler = std::make_shared<ManualAdsScheduler>();
        logger->Warnings.clear();
        Make();
        c.act(*this);
        EXPECT_EQ(fill->CurrentState(), c.state) << c.name;
        EXPECT_EQ(sdk.LoadCalls(), c.loads) << c.name;
        EXPECT_EQ(scheduler->Requested.size(), c.waits) << c.name;
        fill.reset();
    }
}

TEST_F(AdFillControllerTest, AThrowingLoadWarnsAndKeepsItsError) {
    Make();
    sdk.ThrowOnNextLoad("bridge down");
    fill->Start();
    ASSERT_EQ(logger->Warnings.size(), 1u);
    EXPECT_EQ(logger->Warnings[0], "LoadRewarded threw: bridge down; entering backoff.");
    // An exception is handled like a failed load, under code -1 with the exception's text as the
    // message, and is retried after the usual first wait of 1 s.
    EXPECT_EQ(fill->LastError(), (AdError{-1, "bridge down"}));
    Run(1);
    EXPECT_EQ(fill->CurrentState(), State::Ready) << "the retry loads again";
}

// An ad that expires while Ready is loaded again instead of leaving the player without ads.
TEST_F(AdFillControllerTest, AnExpiredAdIsLoadedAgain) {
    Make();
    fill->Start();
    Run();
    ASSERT_TRUE(fill->IsReady());
    sdk.ExpireAd(Unit);
    EXPECT_FALSE(fill->IsReady());
    EXPECT_EQ(fill->CurrentState(), State::Loading);
    EXPECT_EQ(sdk.LoadCalls(), 2);
    Run();
    EXPECT_TRUE(fill->IsReady());
}

}  // namespace
}  // namespace parlor::test
