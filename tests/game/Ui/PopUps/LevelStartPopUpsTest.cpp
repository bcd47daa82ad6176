/*
 * Covers the popups shown before a level starts. The goals popup runs as a command whose task the
 * tests hold on to, ticking the game until it completes and counting how often the follow-up
 * command ran. The start popup is opened through the UI manager with callbacks that raise counters
 * in the fixture. What each popup shows is settled by data read when it opens, so the tests change
 * the goal list or the number of won levels first and open the popup afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Commands/ActionCommand.h"
#include "Commands/OpenLevelGoalsPopUpCommand.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Tutorial/TutorialOverlay.h"
#include "Game/Core/Tutorial/TutorialView.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/PlayMinigame/PlayMinigameLevelButtonWidget.h"
#include "Ui/PopUps/LevelGoalsPopUpView.h"
#include "Ui/PopUps/StartMinigamePopUpPresenter.h"
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoleOverlay.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/LevelEndPopUpsFixture.h"

namespace parlor {
namespace {

// The popups before a level: the goals and the start popup, over the booted game's level.
class LevelStartPopUpsTest : public test::LevelEndPopUpsTest {
protected:
    // Gives null when nothing is on top or the top window is of another type, which lets it double
    // as a wait condition.
    template <class TView>
    TView* Window() {
        return dynamic_cast<TView*>(Find<IUiManagerService>().TopWindow());
    }
    // Hands back the running task without waiting for it, so the test can tick and tap in the
    // meantime. The counter is captured by reference and must outlive the run.
    engine::Task<void> OpenGoals(MiniGameType game, int& started) {
        auto command = CommandBase::Create<OpenLevelGoalsPopUpCommand>(Scene(), game, std::make_shared<ActionCommand>([&started] { ++started; }));
        return command->ExecuteAsync();
    }
};

TEST_F(LevelStartPopUpsTest, ASkipDuringTheSlideInEndsTheGoalsPopUpEarlyAndASecondTapDoesNothingMore) {
    int started = 0;
    engine::Task<void> run = OpenGoals(MiniGameType::LiquidSort, started);
    // Waits for the animation as well as the window, since the taps below are about the slide-in.
    ASSERT_TRUE(TickUntil([this] {
        auto* view = Window<LevelGoalsPopUpView>();
        return view && view->IsAnimating();
    }));
    auto* view = Window<LevelGoalsPopUpView>();
    EXPECT_EQ(TextOf(view->TitleText()), "Liquid sort");
    EXPECT_EQ(TextOf(view->DescriptionText()), "One colour in every bottle");
    EXPECT_TRUE(view->IsSkippable());
    // Moves a few frames into the slide, so the tap falls in the middle of it rather than at its
    // start.
    Tick(3);
    ASSERT_TRUE(view->IsAnimating()) << "still sliding in";
    view->Button()->InvokeClick();
    EXPECT_FALSE(view->IsAnimating()) << "the slide-in ends at the tap";
    view->Button()->InvokeClick();
    // The limit is one slide's length plus 20 to spare, so it follows along if SlideFrames
    // changes.
    ASSERT_TRUE(TickUntil([&] { return run.IsCompleted(); }, LevelGoalsPopUpView::SlideFrames + 20));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // Two taps, yet the follow-up command ran once.
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(IsOpen(ScreenIds::LevelGoalsPopUp));
}

TEST_F(LevelStartPopUpsTest, AGameWithoutGoalDataOpensTheTemplatesGoalsThatCannotBeSkipped) {
    // Every shipped game has its goal: arrows away's is taken out here.
    auto* screens = Find<ConfigService>().GetConfigSingleton<TransitionScreenConfigScriptable>();
    ASSERT_NE(screens, nullptr);
    // Edits the loaded config in place, which is why it comes before the popup is opened. Only
    // this game's entries go; the other goals stay.
    std::erase_if(screens->goalData, [](const TransitionScreenConfigScriptable::GoalData& goal) { return goal.gameType == MiniGameType::ArrowsAway; });
    int started = 0;
    engine::Task<void> run = OpenGoals(MiniGameType::ArrowsAway, started);
    ASSERT_TRUE(TickUntil([this] { return Window<LevelGoalsPopUpView>() != nullptr; }));
    auto* view = Window<LevelGoalsPopUpView>();
    EXPECT_EQ(TextOf(view->TitleText()), "Goal");
    EXPECT_FALSE(view->IsSkippable());
    // The outer Button() is the view's widget, the inner one the engine button it wraps; that one
    // must refuse input too, not just the view's flag.
    EXPECT_FALSE(view->Button()->Button()->IsInteractable());
    Tick(10);
    EXPECT_FALSE(run.IsCompleted()) << "it plays out in full";
    ASSERT_TRUE(TickUntil([&] { return run.IsCompleted(); }));
    EXPECT_EQ(started, 1);
}

class StartMinigamePopUpTest : public LevelStartPopUpsTest {
protected:
    // The base set-up comes first because the lookups below need its services. A failed ASSERT
    // here keeps the test body from running, so tests can use liquid without checking it.
    void SetUp() override {
        LevelStartPopUpsTest::SetUp();
        liquid = ServiceLocator::Global().Get<LevelProgressionDataProvider>().GetMinigameConfig(MiniGameType::LiquidSort);
        ASSERT_NE(liquid, nullptr);
        meta = Find<IModelContainerService>().GetContainer<GameMetaModelContainer>();
    }
    // The result of the wait is not checked here: if the popup never comes up this returns null,
    // so callers assert on the view before using it.
    StartMinigamePopUpView* Open(bool showLoseLife) {
        Find<IUiManagerService>().OpenScreen(ScreenIds::StartMinigamePopUp,
                                             std::make_shared<StartMinigamePopUpPresenter>(
                                                 Scene(), *liquid, [this] { ++played; }, [this] { ++closed; }, showLoseLife));
        TickUntil([this] { return Top<StartMinigamePopUpView>(ScreenIds::StartMinigamePopUp) != nullptr; });
        return Top<StartMinigamePopUpView>(ScreenIds::StartMinigamePopUp);
    }
    void CloseAll() {
        Find<IUiManagerService>().CloseAllWindows();
        TickUntil([this] { return !IsOpen(ScreenIds::StartMinigamePopUp); });
    }

    // Not owned here: the config belongs to the progression data, and the presenter is given what
    // it points to.
    MinigameConfig* liquid = nullptr;
    std::shared_ptr<GameMetaModelContainer> meta;
    // Raised by the callbacks passed in Open, and zero at the start of each test because gtest
    // builds a new fixture for every one.
    int played = 0;
    int closed = 0;
};

TEST_F(StartMinigamePopUpTest, AFirstPlayShowsLevelOneWithoutBadgeAndACutOutCentredOnThePlayButton) {
    // Zero wins is what makes this a first play: the title counts from one, so 0 won reads "Level
    // 1", and the tutorial is shown.
    meta->LevelProgressionModel.TotalLevelsWon = 0;
    StartMinigamePopUpView* view = Open(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->LevelTitleText()), "Level 1");
    EXPECT_FALSE(view->MasteryBadgeImage()->GetGameObject().ActiveSelf()) << "badge index 0 shows no badge";
    EXPECT_TRUE(view->LoseLifeText()->ActiveSelf());

    TutorialView* tutorial = view->Tutorial();
    ASSERT_TRUE(tutorial->GetGameObject().ActiveSelf());
    auto* holes = tutorial->Overlay()->GetGameObject().GetComponent<engine::HoleOverlay>();
    // Corners 0 and 2 lie diagonally opposite, so their average is the button's centre and their
    // difference its size.
    const auto corners = view->PlayButton()->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
    // The cut-out is given in viewport coordinates, so the world corners are converted before
    // comparing.
    const engine::Vector2 a = holes->ToViewport(corners[0]);
    const engine::Vector2 b = holes->ToViewport(corners[2]);
    const engine::Rect cutout = tutorial->Overlay()->CurrentCutoutRect();
    // For example, corners at x 0.4 and 0.6 call for a centre of 0.5 and a width of 0.2 times
    // CutoutScale.
    EXPECT_NEAR(cutout.Center().x, (a.x + b.x) / 2, 1e-4f);
    EXPECT_NEAR(cutout.Center().y, (a.y + b.y) / 2, 1e-4f) << "enlarging keeps the centre";
    EXPECT_NEAR(cutout.width, std::abs(b.x - a.x) * StartMinigamePopUpView::CutoutScale, 1e-4f);
    EXPECT_NEAR(cutout.height, std::abs(b.y - a.y) * StartMinigamePopUpView::CutoutScale, 1e-4f);
    // The hand is placed in world space, so it is compared with the unconverted corners and with a
    // wider tolerance.
    const engine::Vector3 hand = tutorial->Hand()->Position();
    EXPECT_NEAR(hand.x, (corners[0].x + corners[2].x) / 2, 1e-3f);
    EXPECT_NEAR(hand.y, (corners[0].y + corners[2].y) / 2, 1e-3f);

    // Emits the click signal directly; the callback runs within the call, so no tick is needed
    // before the check.
    view->PlayButton()->Clicked.Emit(*view->PlayButton());
    EXPECT_EQ(played, 1);
    CloseAll();
}

TEST_F(StartMinigamePopUpTest, AfterAWinThereIsNoCutOutAndClosingRunsTheClosedActionOnce) {
    // A single win is enough to turn the tutorial off.
    meta->LevelProgressionModel.TotalLevelsWon = 1;
    StartMinigamePopUpView* view = Open(false);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Tutorial()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view->LoseLifeText()->ActiveSelf());
    ASSERT_TRUE(Click(ScreenIds::StartMinigamePopUp, false));
    EXPECT_EQ(closed, 1) << "once the close has started";
    // A second close tap while the popup is already leaving; the count is checked again once it is
    // gone, so a repeat at either point would show.
    view->CloseButton()->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::StartMinigamePopUp); }));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(played, 0);
}

}  // namespace
}  // namespace parlor
