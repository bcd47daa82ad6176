/*
 * Checks the popups for a level that was lost or quit: some tests reach the lose popup by really
 * losing, others open a popup directly with a presenter built by hand. They mostly alternate a tap
 * with a wait, because popups come and go over several ticks. In Click, true picks the button that
 * goes on (retry, claim, next) and false the one that declines, closes or goes home. Results are
 * read from running totals, so a test has to count what came before: the first level already makes
 * Manager().starts 1, and a retry makes it 2.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Commands/ActionCommand.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/InfiniteLivesGiftPopUpView.h"
#include "Ui/PopUps/LevelLosePopUpPresenter.h"
#include "Ui/PopUps/LevelQuitPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/ui/Text.h"
#include "support/LevelEndPopUpsFixture.h"

namespace parlor {
namespace {

using Source = LevelLosePopUpPresenter::LevelQuitSource;

class LevelLosePopUpTest : public test::LevelEndPopUpsTest {
protected:
    // Gives a reference into the container itself, so a value set through it is what the game's
    // own code reads next.
    GameMetaModelContainer& Meta() { return *Find<IModelContainerService>().GetContainer<GameMetaModelContainer>(); }
    // Lost with the offer declined twice: the lose popup is up.
    void LoseLevel() {
        // The order is fixed: the first refusal brings up the are-you-sure popup, and only
        // refusing that one leads to the lose popup. A failed ASSERT returns from this helper
        // alone, not from the test that called it.
        Fail();
        ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, false));
        ASSERT_TRUE(Click(ScreenIds::PlayOnAreYouSurePopUp, false));
        ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelLosePopUp) != nullptr; }));
    }
    LevelLosePopUpPresenter* LosePresenter() { return _presenter.get(); }
    std::shared_ptr<LevelLosePopUpPresenter> _presenter;
};

TEST_F(LevelLosePopUpTest, TheTitleIsTheGamesOwnLoseTextOrGameOverAndLevelQuitForAQuit) {
    struct Case {
        MiniGameType game;
        Source source;
        const char* title;
    };
    // ColumnSort appears twice to show that the source outranks the game: the same game reads "Out
    // of moves!" after a loss but "Level Quit!" after a quit. TileSort covers the fallback title.
    for (const Case& c : {Case{MiniGameType::ColumnSort, Source::LevelLose, "Out of moves!"},
                          Case{MiniGameType::ClosetSort, Source::LevelLose, "No more matches!"},
                          Case{MiniGameType::TileSort, Source::LevelLose, "Game Over!"},
                          Case{MiniGameType::ColumnSort, Source::LevelQuit, "Level Quit!"}}) {
        // Adds the expected title to failure messages, which otherwise would not tell which pass
        // of the loop failed.
        SCOPED_TRACE(c.title);
        Find<IUiManagerService>().OpenScreen(ScreenIds::LevelLosePopUp,
                                             std::make_shared<LevelLosePopUpPresenter>(Scene(), c.game, c.source, nullptr));
        ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelLosePopUp) != nullptr; }));
        auto* view = Top<LevelLosePopUpView>(ScreenIds::LevelLosePopUp);
        EXPECT_EQ(TextOf(view->Title()), c.title);
        EXPECT_EQ(TextOf(view->NextButton()->Text()), "Try Again");
        // The previous popup has to be gone before the next pass, or the wait there could be met
        // by the old window and the old title be read.
        Find<IUiManagerService>().CloseAllWindows();
        Tick(2);
    }
}

TEST_F(LevelLosePopUpTest, TryAgainWithoutLivesOpensTheLivesPopUpAndStartsOnlyWithALife) {
    LoseLevel();
    // Drained after the loss, so that the count is zero at the moment of the retry tap.
    DrainLives();
    ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, true));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesGiftPopUp) != nullptr; }))
        << "the free gift can still be claimed, so the out-of-lives popup offers it";
    // Closed without a life: nothing starts and the lose popup stays.
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, false));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelLosePopUp) != nullptr; }));
    // Gives a retry that was started by mistake time to show up in the count below, which must
    // stay at the first level's 1.
    Tick(10);
    EXPECT_EQ(Manager().starts, 1);
    EXPECT_EQ(Lives(), 0);

    // A second tap asks again; claiming the gift there brings the retry when the popup is back on top.
    ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, true));
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, true));
    // One wait spans the whole chain from the claim to the new start, hence the explicit limit.
    ASSERT_TRUE(TickUntil([this] { return Manager().starts == 2; }, 600));
    EXPECT_FALSE(IsOpen(ScreenIds::LevelLosePopUp));
    EXPECT_FALSE(IsOpen(ScreenIds::LivesGiftPopUp));
}

TEST_F(LevelLosePopUpTest, ItsButtonsAreReportedWithOutcomeLoseOnlyWhileAGameIsBeingUnlocked) {
    // Set before the loss, so the unlock is already under way when the lose popup opens.
    Meta().LevelProgressionModel.UnlockingMiniGame = MiniGameType::ClosetSort;
    LoseLevel();
    ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, true));
    // The restarted level has to be running before it can be lost again further down.
    ASSERT_TRUE(TickUntil([this] { return Manager().starts == 2; }));
    // Both filters match the same single event: one report carries the action and the outcome
    // together.
    EXPECT_EQ(EventsNamed("level_result:action_taken", "action", "tryAgain"), 1);
    EXPECT_EQ(EventsNamed("level_result:action_taken", "outcome", "lose"), 1);

    Meta().LevelProgressionModel.UnlockingMiniGame.reset();
    LoseLevel();
    ASSERT_TRUE(Click(ScreenIds::LevelLosePopUp, false));
    ASSERT_TRUE(TickUntil([this] { return IsState(GameStateType::Main); }));
    // Counted without a filter over the whole test: the 1 is the earlier retry, and a report for
    // the home tap would make it 2.
    EXPECT_EQ(EventsNamed("level_result:action_taken"), 1) << "home without an unlock under way is not reported";
}

TEST_F(LevelLosePopUpTest, ASecondTapWhileThePopUpLeavesDoesNothing) {
    LoseLevel();
    // Both buttons are looked up before the first tap, since the lookup needs the popup to be up.
    UiButton* home = test::FixtureGameTest::Button(*PopUp(ScreenIds::LevelLosePopUp), false);
    UiButton* again = test::FixtureGameTest::Button(*PopUp(ScreenIds::LevelLosePopUp), true);
    // Clicked directly with no tick in between, so all three taps land before the popup has had a
    // frame to leave. The first one wins; a home tap that got through would end in the Main state
    // instead.
    again->InvokeClick();
    home->InvokeClick();
    again->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return Manager().starts == 2; }));
    // Keeps going after the retry has started, so that a late second start or a late return home
    // would still be caught.
    Tick(30);
    EXPECT_EQ(Manager().starts, 2);
    EXPECT_TRUE(IsState(GameStateType::Game_ColumnSort));
}

TEST_F(LevelLosePopUpTest, TheQuitPopUpShowsTheNextLevelNumberCoinsAndOneRibbonAndRunsTheOpenersCommands) {
    int next = 0, home = 0;
    // The level passed in is 4 and the title shows the one after it, 4 + 1 = 5. The coins appear
    // as given, while the ribbon text comes from no argument here.
    LevelQuitPopUpConfig config(4, 30, MiniGameType::ColumnSort, std::make_shared<ActionCommand>([&] { ++next; }),
                                std::make_shared<ActionCommand>([&] { ++home; }));
    Find<IUiManagerService>().OpenScreen(ScreenIds::LevelQuitPopUp, std::make_shared<LevelQuitPopUpPresenter>(Scene(), config));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LevelQuitPopUp) != nullptr; }));
    auto* view = Top<LevelQuitPopUpView>(ScreenIds::LevelQuitPopUp);
    EXPECT_EQ(TextOf(view->Title()), "Level 5");
    EXPECT_EQ(TextOf(view->CoinsRewardText()), "30");
    EXPECT_EQ(TextOf(view->RibbonsRewardText()), "x1");
    // Both buttons can be tapped in turn only because neither closes the popup; these commands
    // just count.
    ASSERT_TRUE(Click(ScreenIds::LevelQuitPopUp, true));
    ASSERT_TRUE(Click(ScreenIds::LevelQuitPopUp, false));
    Tick(5);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(home, 1);
    EXPECT_TRUE(IsOpen(ScreenIds::LevelQuitPopUp)) << "the opener's commands close it when they must";
}

}  // namespace
}  // namespace parlor
