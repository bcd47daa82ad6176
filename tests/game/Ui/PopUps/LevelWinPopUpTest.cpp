/*
 * Plays levels in the fixture game to a win and checks the classic win popup: its star slider,
 * unlock choice, daily goals, buttons, rate-us prompt and gift pause. A test boots to the menu,
 * adjusts the config or model, starts a level and calls Win, which returns the popup once it is
 * shown. PlayOut then ticks through the animated sequence, so checks before it see the state from
 * before the win and checks after it see the final layout. Pressing next starts another level,
 * which lets a test call Win again without StartLevel. Reported actions are read back from the
 * analytics journal.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Core/LevelSequenceData.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Lives/AddMinigameLifeCommand.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Game/Modules/RateUs/RateUsModel.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/AnalyticsService/AnalyticsService.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/PlayMinigame/MinigameUnlockDecisionWidget.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/LevelWinPopUpView.h"
#include "Ui/Screens/LevelWin/LevelWinTemplates.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/MainThreadHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/FixtureGameTest.h"
#include "support/AnalyticsJournal.h"

namespace parlor {
namespace {

// The shipped game with the fixture game as column sort and its start config's new reward screen
// switched off: a level won opens the classic win popup.
class LevelWinPopUpTest : public test::FixtureGameTest {
protected:
    LevelProgressionDataProvider& Progression() { return ServiceLocator::Global().Get<LevelProgressionDataProvider>(); }
    LevelProgressionModel& Model() { return Meta().LevelProgressionModel; }
    GameMetaModelContainer& Meta() { return *Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    IUiManagerService& Screens() { return Find<IUiManagerService>(); }
    // The stars closet sort, the first game unlocked by stars, asks for.
    void SetClosetSortUnlock(int stars) { Progression().GetMinigameConfig(MiniGameType::ClosetSort)->StarUnlockAmount = stars; }
    // Far enough along for the rate-us gate.
    void AllowRateUs() {
        Model().TotalLevelsWon = 100;
        Model().Find(MiniGameType::ColumnSort)->CurrentLevelIndex = 7;
    }

    // Wins the playing level and waits for the popup to be shown.
    LevelWinPopUpView* Win() {
        // The flag has to be off before the win is evaluated, because it decides which reward
        // screen opens.
        ServiceLocator::Global().Get<ConfigService>().GetConfigSingleton<StartGameConfig>()->UseNewRewardScreen = false;
        Manager().model->solved = true;
        // The evaluation is started without waiting for its result; ticking below carries it on
        // until the popup appears. If that doesn't happen in time the result is null, as it is for
        // a popup of another type, so callers assert on it before use.
        Manager().EvaluateWinLoseConditions(0).Forget();
        if (!TickUntil([this] { return PopUp(ScreenIds::LevelWinPopUp) != nullptr; })) return nullptr;
        return dynamic_cast<LevelWinPopUpView*>(PopUp(ScreenIds::LevelWinPopUp));
    }
    // Past the logo and the whole sequence.
    void PlayOut(LevelWinPopUpView& view) {
        // A failed assert here leaves only this helper, and the calling test carries on with its
        // own checks.
        ASSERT_TRUE(TickUntil([&] { return view.HasSequenceEnded(); }, 900));
        // Half a second more at 60 ticks a second, after the sequence has reported its end and
        // before the final scales and alphas are read.
        Tick(30);
    }
    // Elements are shown and hidden by scaling, so 1 means fully shown and 0 hidden; x alone
    // stands for the whole scale.
    static float Scale(const engine::Component* component) { return component->GetTransform().LocalScale().x; }
    static std::string TextOf(const engine::Text* text) { return text ? text->GetText() : "<none>"; }

    // Returns the fields of all events with this name written so far in the test, oldest first.
    // The list grows from call to call, so a second action is found at index 1.
    std::vector<nlohmann::json> Events(const std::string& name) {
        MainThreadHelper::Instance().Update();
        std::vector<nlohmann::json> found;
        for (nlohmann::json& event : ::parlor::test::JournalLines(data.Root())) {
            // A line without a name yields an empty string here and is passed over instead of
            // throwing.
            if (event.value("name", "") == name) found.push_back(event["fields"]);
        }
        return found;
    }
};

// Closet sort needs 3: the first win fills 0/3 to 1/3, the second 1/3 to 2/3.
TEST_F(LevelWinPopUpTest, TheStarFillsTheSliderAndTheLineTellsTheStarsStillNeeded) {
    BootToMenu();
    SetClosetSortUnlock(3);
    StartLevel();
    struct Case {
        int before;
        const char* line;
        bool isFirstStar;
    };
    // The line already counts the star being won while the slider does not: with 0 of 3 before the
    // win it says 3 - 0 - 1 = 2 more. The second case also covers the singular "star".
    for (const Case& c : {Case{0, "Earn 2 more stars", true}, Case{1, "Earn 1 more star", false}}) {
        SCOPED_TRACE(c.line);
        LevelWinPopUpView* view = Win();
        ASSERT_NE(view, nullptr);
        const LevelWinPopUpView::Views& v = view->GetViews();
        // Before the sequence: the slider holds the stars before this win.
        EXPECT_EQ(v.UnlockGameSlider->Value(), c.before);
        EXPECT_EQ(v.UnlockGameSlider->MaxValue(), 3);
        EXPECT_EQ(TextOf(v.UnlockGameSliderText), std::to_string(c.before) + "/3");
        EXPECT_EQ(TextOf(v.StarsToUnlockText), c.line);
        EXPECT_EQ(TextOf(v.SliderUnlockHintText), "Unlocking: Closet Sort");
        PlayOut(*view);
        EXPECT_EQ(v.UnlockGameSlider->Value(), c.before + 1);
        EXPECT_EQ(TextOf(v.UnlockGameSliderText), std::to_string(c.before + 1) + "/3");
        EXPECT_FLOAT_EQ(Scale(v.StarsToUnlockText), 1);
        // The flying star is deactivated after landing, and by then the slider and its label have
        // moved up by one.
        EXPECT_FALSE(v.StarRewardMoveTransform->GetGameObject().ActiveSelf()) << "the star has landed";
        EXPECT_FLOAT_EQ(Scale(v.NextBtn), 1);
        // The first star with every game still locked: the next button alone in the centre, with
        // its hand, and the first star explained.
        EXPECT_EQ(v.NextBtn->GetGameObject().EnsureRectTransform()->AnchoredPosition() == v.NextBtnCenterLayout->AnchoredPosition(),
                  c.isFirstStar);
        EXPECT_EQ(v.HomeBtn->GetGameObject().ActiveSelf(), !c.isFirstStar);
        EXPECT_EQ(v.NextButtonTutorialHand->ActiveSelf(), c.isFirstStar);
        EXPECT_EQ(v.FirstStarGrantedTutorialBox->GetGameObject().ActiveSelf(), c.isFirstStar);
        if (c.isFirstStar) {
            EXPECT_FLOAT_EQ(Scale(v.FirstStarGrantedTutorialBox), 1);
        }
        // Next has to start a new level, both as a check and because the second pass needs a level
        // to win.
        const int starts = Manager().starts;
        ASSERT_TRUE(Click(ScreenIds::LevelWinPopUp, true));
        ASSERT_TRUE(TickUntil([&] { return Manager().starts == starts + 1; }));
    }
}

TEST_F(LevelWinPopUpTest, NothingLeftToUnlockFillsTheSliderAndCountsTheStarsBeyondTheContent) {
    BootToMenu();
    // With no game being unlocked, stars go to the beyond-content count.
    Model().UnlockingMiniGame.reset();
    Model().BeyondContentStarCount = 6;
    StartLevel();
    LevelWinPopUpView* view = Win();
    ASSERT_NE(view, nullptr);
    const LevelWinPopUpView::Views& v = view->GetViews();
    // Read after the win, so it includes the star just won. The label therefore starts at one less
    // and reaches this number when the star lands.
    const int beyond = Model().BeyondContentStarCount;
    EXPECT_EQ(TextOf(v.SliderUnlockHintText), LevelWinPopUpView::EndOfContentText);
    // There is no target to count towards, so the slider is simply full at 1 of 1 before and after
    // the star; only the label changes.
    EXPECT_EQ(v.UnlockGameSlider->MaxValue(), 1);
    EXPECT_EQ(v.UnlockGameSlider->Value(), 1);
    EXPECT_EQ(TextOf(v.UnlockGameSliderText), std::to_string(beyond - 1));
    EXPECT_FALSE(v.StarsToUnlockText->GetGameObject().ActiveSelf());
    PlayOut(*view);
    EXPECT_EQ(v.UnlockGameSlider->Value(), 1);
    EXPECT_EQ(TextOf(v.UnlockGameSliderText), std::to_string(beyond));
    EXPECT_TRUE(v.HomeBtn->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(v.HomeBtn), 1);
}

TEST_F(LevelWinPopUpTest, TheWinningStarCompletesAnUnlockAndTheChoiceTakesTheButtonsPlace) {
    BootToMenu();
    // One star is enough, so the very first win completes the unlock.
    SetClosetSortUnlock(1);
    // The rate-us gate is opened on purpose: the prompt staying away can then be put down to the
    // unlock and not to too little progress.
    AllowRateUs();
    StartLevel();
    LevelWinPopUpView* view = Win();
    ASSERT_NE(view, nullptr);
    const LevelWinPopUpView::Views& v = view->GetViews();
    ASSERT_TRUE(view->Params()->UnlockedGame());
    EXPECT_EQ(view->UnlockedMinigameType(), MiniGameType::ClosetSort);
    EXPECT_EQ(TextOf(v.SliderUnlockHintText), "Unlocking: Closet Sort");
    PlayOut(*view);
    EXPECT_TRUE(v.UnlockedTitleText->ActiveSelf());
    EXPECT_FLOAT_EQ(v.UnlockGameImage->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Scale(v.StarsToUnlockText), 0);
    EXPECT_FLOAT_EQ(v.DailyGoalsCanvasGroup->Alpha(), 0) << "no goals beside an unlock";
    // Next and home both give way to the decision widget, next by scale and home by being
    // inactive.
    EXPECT_FLOAT_EQ(Scale(v.NextBtn), 0);
    EXPECT_FALSE(v.HomeBtn->GetGameObject().ActiveSelf());
    MinigameUnlockDecisionWidget* decision = view->DecisionWidget();
    ASSERT_NE(decision, nullptr);
    EXPECT_FLOAT_EQ(decision->CanvasGroup()->Alpha(), 1) << "played";
    EXPECT_TRUE(v.ClickUnlockedGameTutorialHand->ActiveSelf()) << "the first game unlocked";
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::RateUsPopUp)) << "never beside an unlock";

    // Try-new without lives: the lives popup, and the win popup stays under it.
    while (Lives() > 0) ConsumeMinigameLifeCommandExtensions::ExecuteConsumeMinigameLifeCommand(Commands());
    decision->TryNewGameButton()->InvokeClick();
    // The free gift can still be claimed, so the out-of-lives popup offers it; closed unclaimed.
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesGiftPopUp) != nullptr; }));
    // IsWindowOpen also holds for a popup lying under another one, which is how the win popup is
    // found while the gift is on top.
    EXPECT_TRUE(Screens().IsWindowOpen(ScreenIds::LevelWinPopUp));
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, false));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelWinPopUp) != nullptr; }));

    // Another refusal (a level already playing) leaves the popup as it is.
    AddMinigameLifeCommandExtensions::ExecuteAddMinigameLifeCommand(Commands());
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(Commands(), MiniGameType::ColumnSort);
    decision->TryNewGameButton()->InvokeClick();
    // Gives a wrongly opened lives popup or a closing win popup half a second to show up before
    // the checks.
    Tick(30);
    EXPECT_NE(PopUp(ScreenIds::LevelWinPopUp), nullptr);
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::LivesCenterPopUp));
    // Neither refused tap counts as an action taken, so nothing was reported.
    EXPECT_TRUE(Events("level_result:action_taken").empty());
}

TEST_F(LevelWinPopUpTest, NextIsReportedWithTheUnlockProgressAndASecondTapDoesNothing) {
    BootToMenu();
    SetClosetSortUnlock(4);
    StartLevel();
    LevelWinPopUpView* view = Win();
    ASSERT_NE(view, nullptr);
    PlayOut(*view);
    const int starts = Manager().starts;
    UiButton* next = Button(*view, true);
    ASSERT_NE(next, nullptr);
    next->InvokeClick();
    // No tick runs between the two clicks, so the second arrives before the first could have
    // closed the popup.
    next->InvokeClick();
    ASSERT_TRUE(TickUntil([&] { return Manager().starts == starts + 1; }));
    // Waiting on past the first start would expose a second one.
    Tick(30);
    EXPECT_EQ(Manager().starts, starts + 1);
    const auto events = Events("level_result:action_taken");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["outcome"], "win");
    EXPECT_EQ(events[0]["action"], "nextLevel");
    EXPECT_EQ(events[0]["unlocking_game_id"], "ClosetSort");
    // One star of four after the first win: the event carries the count including the star just
    // won.
    EXPECT_EQ(events[0]["stars_toward_unlock"], 1);
    EXPECT_EQ(events[0]["stars_needed_for_unlock"], 4);
    EXPECT_EQ(events[0]["new_game_unlocked"], false);

    // Home from the next win's popup.
    view = Win();
    ASSERT_NE(view, nullptr);
    PlayOut(*view);
    Button(*view, false)->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main); }));
    const auto after = Events("level_result:action_taken");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1]["action"], "home");
    // The second win brings the count to 2 of 4, and the first event is still in the journal at
    // index 0.
    EXPECT_EQ(after[1]["stars_toward_unlock"], 2);
}

TEST_F(LevelWinPopUpTest, TryNewClosesThePopUpReportsNewModeAndStartsTheUnlockedGame) {
    BootToMenu();
    SetClosetSortUnlock(1);
    StartLevel();
    LevelWinPopUpView* view = Win();
    ASSERT_NE(view, nullptr);
    PlayOut(*view);
    ASSERT_NE(view->DecisionWidget(), nullptr);
    view->DecisionWidget()->TryNewGameButton()->InvokeClick();
    // Entering the other game gets a longer limit than the default, 900 ticks or 15 seconds at 60
    // a second.
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Game_ClosetSort); }, 900));
    EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::LevelWinPopUp));
    const auto events = Events("level_result:action_taken");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["action"], "newMode");
    EXPECT_EQ(events[0]["new_game_unlocked"], true);
    EXPECT_EQ(Model().CurrentlyPlayingMiniGameType, MiniGameType::ClosetSort);
}

TEST_F(LevelWinPopUpTest, TheAdvancedDailyGoalsFadeInWithOneEntryEach) {
    BootToMenu();
    // An unlock would keep the goals hidden, so the target is put well out of reach of one win.
    SetClosetSortUnlock(10);
    StartLevel();
    LevelWinPopUpView* view = Win();
    ASSERT_NE(view, nullptr);
    // A new player's goals: column sort's own and the any-game goal count a column-sort win.
    ASSERT_EQ(view->Params()->GoalDict.size(), 2u);
    PlayOut(*view);
    EXPECT_EQ(view->GoalEntryCount(), 2u);
    EXPECT_FLOAT_EQ(view->GetViews().DailyGoalsCanvasGroup->Alpha(), 1);
}

// The first win is too early for the gate, the second is far enough along.
TEST_F(LevelWinPopUpTest, RateUsOpensOnceTheStarHasGrownWhenItsGateAllows) {
    BootToMenu();
    SetClosetSortUnlock(10);
    StartLevel();
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        // Applied only in the second pass, after the first win has been refused, so both outcomes
        // of the gate are seen within one session.
        if (allowed) AllowRateUs();
        LevelWinPopUpView* view = Win();
        ASSERT_NE(view, nullptr);
        // Ticks are counted from the start of the sequence, which leaves the length of the logo
        // out of the timing.
        ASSERT_TRUE(TickUntil([&] { return view->IsSequenceRunning(); }, 300)) << "after the logo";
        // 25 ticks are about 0.42 s at 60 a second and the 10 below bring it to about 0.58 s, so
        // the prompt must open between the two.
        Tick(25);
        EXPECT_FALSE(Screens().IsWindowOpen(ScreenIds::RateUsPopUp)) << "the star still grows";
        Tick(10);
        EXPECT_EQ(Screens().IsWindowOpen(ScreenIds::RateUsPopUp), allowed) << "at about half a second";
        EXPECT_EQ(Meta().RateUsModel.ShowCount, allowed ? 1 : 0);
        // The prompt now lies over the win popup and there is no further win to play, so the loop
        // ends here.
        if (allowed) break;
        PlayOut(*view);
        const int starts = Manager().starts;
        ASSERT_TRUE(Click(ScreenIds::LevelWinPopUp, true));
        ASSERT_TRUE(TickUntil([&] { return Manager().starts == starts + 1; }));
    }
}

// The level won closes a tutorial bundle of three: the sequence waits at its gift slot while the
// tutorial-completion gift is open and goes on once it is dismissed.
TEST_F(LevelWinPopUpTest, TheSequencePausesAtTheGiftSlotUntilTheGiftIsDismissed) {
    BootToMenu();
    SetClosetSortUnlock(10);
    // The sequence data is handed out read-only; the cast lets the test shape the levels in place,
    // before the level starts.
    auto& levels = const_cast<LevelSequenceData&>(*Progression().GetSequenceData(MiniGameType::ColumnSort)).Levels;
    // Levels 0 and 1 skip their reward and play begins at index 2, so the win falls on the third
    // level, the first with a reward.
    levels[0].SkipReward = levels[1].SkipReward = true;
    Model().Find(MiniGameType::ColumnSort)->CurrentLevelIndex = 2;
    StartLevel();
    LevelWinPopUpView* view = Win();
    ASSERT_NE(view, nullptr);
    const LevelWinPopUpView::Views& v = view->GetViews();
    ASSERT_TRUE(TickUntil([&] { return view->IsWaitingAtGiftSlot(); }, 600));
    EXPECT_EQ(v.UnlockGameSlider->Value(), 1) << "the slider advanced before the slot";
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesGiftPopUp) != nullptr; }));
    // A second of waiting shows that the pause ends by dismissal and not by running out.
    Tick(60);
    EXPECT_TRUE(view->IsWaitingAtGiftSlot());
    // The line comes after the gift slot and the slider before it: the slider is already at 1
    // while the line still has scale 0.
    EXPECT_FLOAT_EQ(Scale(v.StarsToUnlockText), 0) << "paused";
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, false));
    ASSERT_TRUE(TickUntil([&] { return !view->IsWaitingAtGiftSlot(); }));
    PlayOut(*view);
    EXPECT_FLOAT_EQ(Scale(v.StarsToUnlockText), 1);
    EXPECT_FLOAT_EQ(Scale(v.NextBtn), 1);
}

}  // namespace
}  // namespace parlor
