/*
 * Runs the countdown widget of a triple-match level against the level's own commands, with a HUD
 * and a freeze overlay attached. The commands change the level model, the widget answers by
 * changing its timer state, and the tests read the outcome from the widget, the model, the timer
 * service and the HUD text. Started opens a fresh timed level, while Seconds and Frame move time
 * on, so one test can play several levels in a row. A freeze is either running under its own timer
 * or pending while the clock is paused, and the later tests cover the passage between the two.
 */
#include "Game/Minigames/TripleMatch/Views/TRMGameTimerWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Minigames/TripleMatch/Commands/TRMAddExtraTimeBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeCommand.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectWidget.h"
#include "Ui/Components/BoosterUiEffects/BoosterUiEffectsWidget.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/Game/Minigames/TripleMatch/TRMLevelFixture.h"
#include "support/LevelTimerTest.h"
#include "support/OpenWindowsStub.h"

namespace parlor::triplematch {
namespace {

// A timed triple-match level under the HUD countdown and the freeze booster's overlay, its clock
// driven by the level's own commands.
class TRMGameTimerWidgetTest
    : public ::parlor::test::LevelTimerTest<test::TRMLevelTest, TRMGameTimerWidget, TRMModelContainer> {
public:
    void SetUp() override {
        AddLevelTimers();
        StartTriple();
        AttachCountdown();
        // A missing config ends the set-up here, before the pointer is dereferenced below.
        ASSERT_TRUE(Service<ConfigService>().TryGetConfig(BoosterConfigConstants::Booster_TimeFreeze.Value(), freeze));
        // The overlay is a bare object with the effect component: the tests only ask whether an
        // effect is running for the freeze config, not what it draws.
        engine->Templates().Register("Test/FreezeOverlay",
                                     [](engine::GameObject& root) { root.AddComponent<BoosterUiEffectWidget>(); });
        effects = engine->Scenes().ActiveScene().CreateObject("BoosterEffects")->AddComponent<BoosterUiEffectsWidget>();
        effects->InitAbstract(Context());
        effects->AddEffect(*freeze, {"Test/FreezeOverlay"});
        // The presenter gets the widget only after the freeze has its effect, so a purchase in a
        // test finds an overlay to show.
        presenter.SetBoosterEffects(effects);
    }

    // A level of three A to find and a B.
    std::shared_ptr<TRMModelContainer> MakeLevel(int timeLimit) override {
        // Each letter is one item: three A, one B and three each of X, Y and Z, 13 in all. The
        // objective "A3" needs only the A, and the other kinds let a test fill the tray without a
        // match.
        return SetUpLevel("AAABXXXYYYZZZ", "A3", timeLimit);
    }
    void Win() { CollectAll(*level, "AAA"); }
    void BuyFreeze(int seconds) { TRMTimeFreezeCommandExtensions::ExecuteTRMTimeFreezeCommand(Commands(), seconds); }
    // Asks about the command that BuyFreeze executes without running it, so the level stays as it
    // is.
    bool FreezeAllowed() { return Allows(TRMTimeFreezeCommandExtensions::GetTRMTimeFreezeCommand(Commands(), 3)); }
    bool FreezeShown() const { return effects->RunningEffect(*freeze) != nullptr; }
    // Joins the shown text and the total, as in "00:06 of 10", so one comparison catches a wrong
    // remainder as well as a wrong total.
    std::string Hud() const { return hud->Text() + " of " + std::to_string(hud->Params()->TotalTimeInSeconds); }

    // These references bind to the inherited popups member, which is constructed before the
    // members of this class.
    GameMenuScreenPresenter& presenter = popups.presenter;
    std::shared_ptr<parlor::test::OpenWindowsStub>& windows = popups.windows;
    BoosterUiEffectsWidget* effects = nullptr;
    BoosterConfig* freeze = nullptr;
};

TEST_F(TRMGameTimerWidgetTest, ATimedLevelCountsDownIntoItsLossAndAnUntimedOneHasNoClock) {
    Started(10);
    EXPECT_TRUE(level->HasTimerStarted());
    EXPECT_TRUE(timers->IsTimerActive(TRMGameTimerWidget::LevelTimerId));
    Seconds(4);
    EXPECT_EQ(Left(), 6) << "each tick stores what is left";
    EXPECT_EQ(Hud(), "00:06 of 10");
    Seconds(6);
    EXPECT_EQ(widget->State(), GameTimerState::Finished);
    EXPECT_TRUE(level->IsLevelFailed());
    EXPECT_TRUE(level->IsOutOfTime());

    // A limit of 0 means no limit, not a clock that is already out: the level neither starts a
    // timer nor fails.
    Level(0).StartLevel();
    Seconds(3);
    EXPECT_FALSE(level->HasTimerStarted()) << "the start command refuses an untimed level";
    EXPECT_EQ(widget->State(), GameTimerState::NotStarted);
    EXPECT_FALSE(timers->IsTimerActive(TRMGameTimerWidget::LevelTimerId));
    EXPECT_FALSE(hud->Params()->HasTimeLimit);
    EXPECT_FALSE(hud->IsShown()) << "no countdown is shown";
    EXPECT_FALSE(level->IsLevelFailed());
}

TEST_F(TRMGameTimerWidgetTest, AWinStopsTheClockALossHoldsItUntilAPlayOnAndExtraTimeRestartsFromTheNewTotal) {
    Started(10);
    Seconds(2);
    CollectAll(*level, "AAA");
    ASSERT_TRUE(level->IsLevelSolved());
    EXPECT_EQ(widget->State(), GameTimerState::Stopped);
    // With no timer id left, nothing can count on and turn the won level into a loss.
    EXPECT_TRUE(timers->GetActiveTimerIds().empty());

    Started(10);
    Seconds(3);
    // Two A, one B, two X, one Y and one Z: no kind reaches three, so nothing merges and the tray
    // is full.
    CollectAll(*level, "AABXYZX");  // seven in the tray
    ASSERT_TRUE(level->IsLevelFailed());
    EXPECT_EQ(widget->State(), GameTimerState::Paused);
    OpenPopup();
    ClosePopup();
    Seconds(3);
    EXPECT_EQ(Left(), 7) << "closing the loss's popups does not resume it";
    // Resume checks the level and not just the pause, so it does nothing while the loss stands.
    // The reset below empties the tray, and the same call then takes effect.
    widget->Resume();
    EXPECT_EQ(widget->State(), GameTimerState::Paused) << "nor does a resume before a play-on";
    TRMResetTrayItemsCommandExtensions::ExecuteTRMResetTrayItemsCommand(Commands());
    widget->Resume();  // the game widget's, once the tray is back on the field
    EXPECT_EQ(widget->State(), GameTimerState::Running) << "the full tray's play-on runs the clock again";
    Seconds(2);
    // The clock goes on from the 7 seconds it was held at, so two more leave 5.
    EXPECT_EQ(Left(), 5);

    Started(5);
    Seconds(5);
    ASSERT_TRUE(level->IsOutOfTime());
    TRMAddExtraTimeBoosterCommandExtensions::ExecuteTRMAddExtraTimeBoosterCommand(Commands(), 15);
    EXPECT_EQ(widget->State(), GameTimerState::Running);
    // The 5 seconds are used up, so the added 15 become both the remainder and the total; the
    // total is not 5 + 15 = 20.
    EXPECT_EQ(Hud(), "00:15 of 15");
    Frame();
    Seconds(4);
    EXPECT_EQ(Hud(), "00:11 of 15");
}

TEST_F(TRMGameTimerWidgetTest, AFreezeHoldsTheClockUnderItsOwnTimerAndItsEndFinishesTheBooster) {
    Started(10);
    Seconds(2);
    BuyFreeze(3);
    EXPECT_EQ(widget->State(), GameTimerState::Frozen);
    EXPECT_TRUE(level->IsFrozen());
    EXPECT_TRUE(timers->IsTimerActive(TRMGameTimerWidget::FreezeTimerId));
    EXPECT_TRUE(FreezeShown());
    // Two of the three frozen seconds pass and the remainder stays at 10 - 2 = 8. The third ends
    // the freeze, and only the two seconds after it count, which leaves 6.
    Seconds(2);
    EXPECT_EQ(Left(), 8);
    Seconds(1);
    EXPECT_EQ(widget->State(), GameTimerState::Running);
    EXPECT_FALSE(level->IsFrozen()) << "the freeze-end command ran";
    EXPECT_FALSE(FreezeShown()) << "and the booster finished";
    Frame();
    Seconds(2);
    EXPECT_EQ(Left(), 6);
}

// A freeze bought while the clock is paused waits for it: the level counts no time while the
// freeze's seconds then run, and the next freeze can be bought after it.
TEST_F(TRMGameTimerWidgetTest, AFreezeBoughtWhileThePauseHoldsTheClockStartsWhenItResumes) {
    struct Case {
        const char* name;
        // The two ways the clock gets held, each with its own release: a popup is closed and
        // followed by a frame, a tutorial step calls the widget directly.
        std::function<void(TRMGameTimerWidgetTest&)> pause, resume;
    };
    const std::vector<Case> cases = {
        {"a popup", [](TRMGameTimerWidgetTest& t) { t.OpenPopup(); },
         [](TRMGameTimerWidgetTest& t) {
             t.ClosePopup();
             t.Frame();
         }},
        {"a tutorial step", [](TRMGameTimerWidgetTest& t) { t.widget->Pause(); },
         [](TRMGameTimerWidgetTest& t) { t.widget->Resume(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the window count, so that no popup of an earlier case holds the clock of the new
        // level.
        windows->open = 0;
        Started(20);
        Seconds(2);
        c.pause(*this);
        BuyFreeze(3);
        EXPECT_TRUE(FreezeShown());
        EXPECT_EQ(widget->PendingFreezeSeconds(), 3);
        // Five seconds is longer than the freeze itself. Had its timer already started, the freeze
        // would be over by now; instead it is still pending and the level keeps 20 - 2 = 18.
        Seconds(5);
        EXPECT_EQ(Left(), 18);
        c.resume(*this);
        // The resume goes straight into the pending freeze, so no level time is counted in
        // between.
        EXPECT_EQ(widget->State(), GameTimerState::Frozen);
        Seconds(3);
        EXPECT_EQ(Left(), 18) << "the freeze's seconds passed with the clock held";
        EXPECT_FALSE(level->IsFrozen());
        EXPECT_FALSE(FreezeShown());
        EXPECT_EQ(widget->State(), GameTimerState::Running);
        EXPECT_TRUE(FreezeAllowed()) << "a later freeze is not refused";
    }
}

// Pausing first makes the freeze pending. It then has nothing to hold, either because it has no
// seconds or because the level is won before the resume, and it must end without ever starting its
// timer.
TEST_F(TRMGameTimerWidgetTest, AFreezeTheClockCanNoLongerTakeEndsAtOnce) {
    struct Case {
        const char* name;
        int seconds;
        std::function<void(TRMGameTimerWidgetTest&)> afterBuying;
        bool levelGoesOn;  // a won level's container is gone with it
    };
    const std::vector<Case> cases = {
        {"no seconds", 0, [](TRMGameTimerWidgetTest&) {}, true},
        {"won while paused", 3,
         [](TRMGameTimerWidgetTest& t) {
             t.Win();
             t.widget->Resume();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started(20);
        widget->Pause();
        BuyFreeze(c.seconds);
        c.afterBuying(*this);
        Frame();
        if (c.levelGoesOn) {
            EXPECT_FALSE(level->IsFrozen());
        }
        EXPECT_FALSE(FreezeShown());
        // Neither pending nor running: a remainder here would carry over into a later resume.
        EXPECT_EQ(widget->PendingFreezeSeconds(), 0);
        EXPECT_FALSE(timers->IsTimerActive(TRMGameTimerWidget::FreezeTimerId));
    }
}

}  // namespace
}  // namespace parlor::triplematch
