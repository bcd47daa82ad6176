/*
 * Puts RewardedAdController through single shows on the simulated SDK and checks the result the
 * caller gets together with the funnel events sent on the way. The fixture builds connector, fill
 * and controller on top of each other, Script picks how the next show behaves, Show starts it, and
 * Run moves simulated time so that countdowns and the watchdog can fire. The table test rebuilds
 * that stack for each row and compares outcome, phases and impression id. The tests after it cover
 * what one row cannot: the stored error, a watchdog left over from an earlier show, and a caller
 * who stops waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "Ads/AdFillController.h"
#include "Ads/RewardedAdController.h"
#include "support/AdsStackFixture.h"

namespace parlor::test {
namespace {

using Sdk = engine::AdMediationSimulator;
using Mode = Sdk::ShowMode;
using Step = std::pair<AdFunnelPhase, std::optional<AdFailureReason>>;

class RewardedAdControllerTest : public AdsStackTest {
public:
    // Builds the stack from the bottom up and, unless told otherwise, returns with an ad loaded:
    // the first Run finishes initialisation, the second lets the first load arrive. Without that
    // second Run, Show would find nothing ready.
    void Make(int timeoutSeconds, bool startFill = true) {
        connector = std::make_unique<MaxConnector>(sdk, false);
        connector->InitializeSdk();
        Run();
        fill = std::make_unique<AdFillController>(*connector, *scheduler, Unit, 64, *logger);
        controller = std::make_unique<RewardedAdController>(*connector, *fill, AdReference("rewarded"), Unit, timeoutSeconds,
                                                            *logger, scheduler);
        // Connected before the fill starts and before a show can begin, so steps holds the funnel
        // from its first event.
        funnel = controller->Funnel().Connect([this](const AdFunnelEvent& e) { steps.push_back(e); });
        if (startFill) {
            controller->StartWarmFill();
            Run();
        }
    }
    engine::Task<ShowAdResult> Show() { return controller->ShowAsync("WinScreenIncreaseReward", "", {}); }
    // The default countdown of 5 seconds pairs with the Run(5) calls in the cases below, which
    // bring a show just to the point where its reward is due.
    void Script(Mode mode, double countdown = 5) {
        Sdk::ShowScript script;
        script.Mode = mode;
        script.CountdownSeconds = countdown;
        sdk.SetShowScript(script);
    }

    // Declared in the order they depend on each other. Destruction runs in reverse, so the
    // controller goes before the fill and the fill before the connector they both refer to.
    std::unique_ptr<MaxConnector> connector;
    std::unique_ptr<AdFillController> fill;
    std::unique_ptr<RewardedAdController> controller;
    engine::Connection funnel;
    std::vector<AdFunnelEvent> steps;
};

TEST_F(RewardedAdControllerTest, EveryShowEndsInOneResultWithItsFunnel) {
    using P = AdFunnelPhase;
    using R = AdFailureReason;
    struct Case {
        const char* name;
        int timeout;
        // Plays the whole scenario and must return a task that is already complete, since the loop
        // runs no more time before it reads the result.
        std::function<engine::Task<ShowAdResult>(RewardedAdControllerTest&)> act;
        ShowAdOutcome outcome;
        std::vector<Step> funnel;
        // True just for the rewarded rows: the funnel events carry an impression id in the other
        // rows too, but the result passes it on only with a reward.
        bool hasImpression;
    };
    const std::vector<Case> cases = {
        {"already showing", 300,
         [](RewardedAdControllerTest& t) {
             // Hang keeps the first show open, so the second is refused at once. The expected
             // funnel has a single Requested, as the refused call adds no event of its own.
             t.Script(Mode::Hang);
             engine::Task<ShowAdResult> first = t.Show();
             engine::Task<ShowAdResult> second = t.Show();
             EXPECT_FALSE(first.IsCompleted()) << "the running show is left alone";
             return second;
         },
         ShowAdOutcome::AlreadyShowing, {{P::Requested, {}}}, false},
        {"not ready", 300,
         [](RewardedAdControllerTest& t) {
             // The ad expires just before the show and no time runs afterwards, so the request
             // fails at once with NoFill instead of waiting for a new ad.
             t.sdk.ExpireAd(Unit);
             t.sdk.QueueLoadAnswer({true, {}, 100});
             return t.Show();
         },
         ShowAdOutcome::NotReady, {{P::Requested, {}}, {P::Failed, R::NoFill}}, false},
        {"reward then close", 300,
         [](RewardedAdControllerTest& t) {
             t.Script(Mode::DisplayRewardClose);
             auto show = t.Show();
             t.Run(5);
             t.sdk.TapClose();
             t.Run();
             return show;
         },
         ShowAdOutcome::Rewarded, {{P::Requested, {}}, {P::Displayed, {}}, {P::Completed, {}}}, true},
        {"closed without reward", 300,
         [](RewardedAdControllerTest& t) {
             t.Script(Mode::CloseWithoutReward);
             auto show = t.Show();
             t.Run(5);
             t.sdk.TapClose();
             t.Run();
             return show;
         },
         ShowAdOutcome::ClosedWithoutReward, {{P::Requested, {}}, {P::Displayed, {}}, {P::Dismissed, {}}}, false},
        {"reward and no close", 30,
         [](RewardedAdControllerTest& t) {
             t.Script(Mode::RewardWithoutClose);
             auto show = t.Show();
             t.Run(5);
             t.sdk.TapClose();
             // 5 + 25 reaches the 30 second limit with no close heard. The reward already received
             // decides the outcome, so it is Rewarded and not Timeout.
             t.Run(25);
             return show;
         },
         ShowAdOutcome::Rewarded, {{P::Requested, {}}, {P::Displayed, {}}, {P::Completed, {}}}, true},
        {"display then nothing", 30,
         [](RewardedAdControllerTest& t) {
             // A countdown of 1000 seconds outlasts the 30 second limit, so the ad is displayed
             // but brings neither reward nor close. Having been displayed it ends as Dismissed,
             // while the next row, never displayed, ends as Failed with Timeout.
             t.Script(Mode::CloseWithoutReward, 1000);
             auto show = t.Show();
             t.Run(30);
             return show;
         },
         ShowAdOutcome::Timeout, {{P::Requested, {}}, {P::Displayed, {}}, {P::Dismissed, {}}}, false},
        {"no display", 30,
         [](RewardedAdControllerTest& t) {
             t.Script(Mode::Hang);
             auto show = t.Show();
             t.Run(30);
             return show;
         },
         ShowAdOutcome::Timeout, {{P::Requested, {}}, {P::Failed, R::Timeout}}, false},
        {"SDK display failure", 30,
         [](RewardedAdControllerTest& t) {
             t.Script(Mode::FailToDisplay);
             auto show = t.Show();
             t.Run();
             return show;
         },
         ShowAdOutcome::DisplayFailed, {{P::Requested, {}}, {P::Failed, R::SdkError}}, false},
        {"close after the watchdog", 1,
         [](RewardedAdControllerTest& t) {
             t.Script(Mode::DisplayRewardClose);
             auto show = t.Show();
             t.Run(1);
             // The watchdog ended the show at 1 second. This reaches 6, past the 5 second
             // countdown, so a reward and a close arrive late and must change neither the result,
             // the funnel nor LastRewardReceived.
             t.Run(5);
             t.sdk.TapClose();
             t.Run();
             EXPECT_FALSE(t.controller->LastRewardReceived());
             return show;
         },
         ShowAdOutcome::Timeout, {{P::Requested, {}}, {P::Displayed, {}}, {P::Dismissed, {}}}, false},
        {"another ad unit ignored", 30,
         [](RewardedAdControllerTest& t) {
             t.Script(Mode::Hang);
             auto show = t.Show();
             // Emitted straight on the connector's signals, as the simulator would only report the
             // unit being shown. None of the four may touch this show, which then ends by its own
             // watchdog at 30 seconds.
             t.connector->OnRewardedDisplayed().Emit("other", AdInfo{});
             t.connector->OnRewardedRewardReceived().Emit("other", AdInfo{});
             t.connector->OnRewardedHidden().Emit("other", AdInfo{});
             t.connector->OnRewardedDisplayFailed().Emit("other", AdError{1, "x"}, AdInfo{});
             EXPECT_FALSE(show.IsCompleted());
             t.Run(30);
             return show;
         },
         ShowAdOutcome::Timeout, {{P::Requested, {}}, {P::Failed, R::Timeout}}, false},
        {"time-out of 0 acts as 1 s", 0,
         [](RewardedAdControllerTest& t) {
             t.Script(Mode::Hang);
             auto show = t.Show();
             // Two halves bracket the limit: open at 0.5 s, ended at 1.0 s. A zero setting
             // therefore neither ends the show at once nor leaves it without a watchdog.
             t.Run(0.5);
             EXPECT_FALSE(show.IsCompleted());
             t.Run(0.5);
             return show;
         },
         ShowAdOutcome::Timeout, {{P::Requested, {}}, {P::Failed, R::Timeout}}, false},
        {"disposal mid-show", 30,
         [](RewardedAdControllerTest& t) {
             t.Script(Mode::Hang);
             auto show = t.Show();
             // Disposal still completes the task, so a waiting caller is not left hanging, but
             // sends no further funnel event: the row expects Requested alone.
             t.controller->Dispose();
             t.Run(30);
             return show;
         },
         ShowAdOutcome::Timeout, {{P::Requested, {}}}, false},
        {"throwing show", 30,
         [](RewardedAdControllerTest& t) {
             // The exception is raised inside the show call and must come back as a finished
             // result without any time passing.
             t.sdk.ThrowOnNextShow("bridge down");
             auto show = t.Show();
             EXPECT_EQ(t.scheduler->PendingWaits(), 0u) << "no watchdog";
             return show;
         },
         ShowAdOutcome::DisplayFailed, {{P::Requested, {}}, {P::Failed, R::SdkError}}, false},
    };
    for (const Case& c : cases) {
        sdk.Reset();
        // A new scheduler for each row, so a wait left behind by one scenario cannot fire in the
        // next.
        scheduler = std::make_shared<ManualAdsScheduler>();
        steps.clear();
        Make(c.timeout);
        engine::Task<ShowAdResult> show = c.act(*this);
        // Stops here if the task is still open, because the next line needs a result to read.
        ASSERT_TRUE(show.IsCompletedSuccessfully()) << c.name;
        const ShowAdResult result = show.Result();
        EXPECT_EQ(result.Outcome, c.outcome) << c.name;
        EXPECT_EQ(result.Reference, AdReference("rewarded")) << c.name;
        std::vector<Step> got;
        for (const AdFunnelEvent& e : steps) {
            got.emplace_back(e.Phase, e.FailureReason);
            // The events of one show share one impression id, which lets them be joined later.
            EXPECT_EQ(e.ImpressionId, steps.front().ImpressionId) << c.name;
            EXPECT_EQ(e.Placement, "WinScreenIncreaseReward") << c.name;
        }
        EXPECT_EQ(got, c.funnel) << c.name;
        EXPECT_EQ(!result.ImpressionId.empty(), c.hasImpression) << c.name;
        if (c.hasImpression) {
            EXPECT_EQ(result.ImpressionId, steps.front().ImpressionId) << c.name;
        }
        EXPECT_EQ(steps.front().ImpressionId.size(), 36u) << c.name;
        // Make replaces the connector first, and the old controller and fill still refer to it, so
        // they have to go before the next row, controller first.
        controller.reset();
        fill.reset();
    }
}

TEST_F(RewardedAdControllerTest, AThrowingShowKeepsItsErrorAndWarns) {
    Make(30);
    sdk.ThrowOnNextShow("bridge down");
    auto show = Show();
    ASSERT_TRUE(show.IsCompletedSuccessfully());
    // A thrown error carries no SDK code, so it is stored under -1 with the exception's text as
    // the message.
    EXPECT_EQ(show.Result().Error, (AdError{-1, "bridge down"}));
    EXPECT_EQ(logger->Warnings, std::vector<std::string>{"ShowRewarded threw: bridge down; completing as DisplayFailed."});
    EXPECT_EQ(fill->CurrentState(), AdFillController::State::Ready) << "the fill reloads after the show (the SDK still had the ad)";
}

TEST_F(RewardedAdControllerTest, AnOldWatchdogNeverEndsANewerShow) {
    Make(10);
    // The first show closes at 1 second, well before its watchdog is due at 10. The second starts
    // at 1 and is due at 11.
    Script(Mode::CloseWithoutReward, 1);
    auto first = Show();
    Run(1);
    sdk.TapClose();
    Run();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result().Outcome, ShowAdOutcome::ClosedWithoutReward);
    // The second show needs an ad of its own; this confirms the fill reloaded after the close, as
    // otherwise the result would be NotReady.
    ASSERT_TRUE(controller->IsReady());
    Script(Mode::Hang);
    auto second = Show();
    Run(9.5);  // the first show's watchdog is due now
    EXPECT_FALSE(second.IsCompleted());
    // The clock goes from 10.5 to 11.5 seconds and so passes 11, where the second show's own
    // watchdog ends it.
    Run(1);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result().Outcome, ShowAdOutcome::Timeout);
}

TEST_F(RewardedAdControllerTest, CallerCancellationEndsOnlyTheWait) {
    Make(30);
    Script(Mode::DisplayRewardClose);
    engine::CancellationTokenSource cts;
    auto show = controller->ShowAsync("p", "", cts.Token());
    cts.Cancel();
    EXPECT_TRUE(show.IsCanceled());
    auto again = Show();
    // The ad is still on screen although its first caller has gone, so a new request is turned
    // away.
    EXPECT_EQ(again.Result().Outcome, ShowAdOutcome::AlreadyShowing);
    Run(5);
    sdk.TapClose();
    Run();
    // The reward is recorded even though the cancelled task could no longer report it.
    EXPECT_TRUE(controller->LastRewardReceived());
}

}  // namespace
}  // namespace parlor::test
