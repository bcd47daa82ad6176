/*
 * Opens the small pop-ups in a booted scene, either by handing a presenter to the UI manager or by
 * executing an opening command, then clicks their buttons and checks what ran and what closed.
 * Windows appear, animate and close over several frames, so the tests tick until the expected view
 * is on top or the window is gone before they go on. Results come back through counters captured
 * by reference, which show both that a command ran and that it did not run twice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Commands/ActionCommand.h"
#include "Commands/OpenNewRecipePopUpCommand.h"
#include "Commands/OpenRecipySelectionPopUpCommand.h"
#include "Commands/ShopPopUpCommand.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/Shop/ShopPageLayoutConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/SceneViews/DailyView.h"
#include "Ui/PopUps/AreYouSurePopUpPresenter.h"
#include "Ui/PopUps/DayCompletedPopUpPresenter.h"
#include "Ui/PopUps/JoinFacebookPopUpPresenter.h"
#include "Ui/PopUps/NewRecipePopUpView.h"
#include "Ui/PopUps/RecipySelectionPopUpView.h"
#include "Ui/PopUps/ShopPopUpView.h"
#include "Ui/Screens/Configs/TransitionScreenConfigScriptable.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/ui/Image.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/LevelEndPopUpsFixture.h"

namespace parlor {
namespace {

// The small popups over the booted game's level, each opened as its opener does.
class SmallPopUpsTest : public test::LevelEndPopUpsTest {
protected:
    // The command keeps a reference to the caller's counter, not a copy, so the counter must stay
    // in scope for as long as the pop-up can still run the command.
    std::shared_ptr<ICommand> Counting(int& count) {
        return std::make_shared<ActionCommand>([&count] { ++count; });
    }
};

TEST_F(SmallPopUpsTest, TheDayCompletedPopUpCountsDaysFromOneAndLightsItsDay) {
    int pressed = 0;
    // The presenter takes a zero-based day: index 0 reads as "Day 1 Complete!" and lights entry 0
    // of the daily view.
    Find<IUiManagerService>().OpenScreen(ScreenIds::DayCompletedPopUp,
                                         std::make_shared<DayCompletedPopUpPresenter>(Scene(), 0, Counting(pressed)));
    ASSERT_TRUE(TickUntil([this] { return Top<DayCompletedPopUpView>(ScreenIds::DayCompletedPopUp) != nullptr; }));
    auto* view = Top<DayCompletedPopUpView>(ScreenIds::DayCompletedPopUp);
    EXPECT_EQ(TextOf(view->DescriptionText()), "Day 1 Complete!");
    ASSERT_NE(view->Daily(), nullptr);
    EXPECT_TRUE(view->Daily()->IsDayLit(0));
    // Starts at 1 because day 0 is the one that was lit; lighting a whole row or the wrong day
    // fails here.
    for (int day = 1; day < DailyView::Days; ++day) EXPECT_FALSE(view->Daily()->IsDayLit(day)) << day;
    Tick(20);
    ASSERT_TRUE(Click(ScreenIds::DayCompletedPopUp, true));
    Tick(2);
    EXPECT_EQ(pressed, 1);
}

TEST_F(SmallPopUpsTest, TheTwoButtonPopUpsEachRunTheirOwnCommand) {
    using Open = std::function<void(IUiManagerService&, ContextBase&, std::shared_ptr<ICommand>, std::shared_ptr<ICommand>)>;
    // The two presenters are unrelated types built from the same arguments, so each case wraps its
    // own construction in a function and the loop below can treat them alike.
    struct Case {
        const char* screenId;
        Open open;  // (screens, context, primary, secondary)
    };
    const Case cases[] = {
        {ScreenIds::AreYouSurePopUp,
         [](IUiManagerService& screens, ContextBase& context, std::shared_ptr<ICommand> action, std::shared_ptr<ICommand> close) {
             screens.OpenScreen(ScreenIds::AreYouSurePopUp,
                                std::make_shared<AreYouSurePopUpPresenter>(context, std::move(action), std::move(close)));
         }},
        {ScreenIds::JoinFacebookPopUp,
         [](IUiManagerService& screens, ContextBase& context, std::shared_ptr<ICommand> join, std::shared_ptr<ICommand> close) {
             screens.OpenScreen(ScreenIds::JoinFacebookPopUp,
                                std::make_shared<JoinFacebookPopUpPresenter>(context, std::move(join), std::move(close)));
         }},
    };
    // Two pop-ups times two buttons gives four rounds. Both counters start at zero in each round
    // and both are checked, so a button that ran the other's command, or both commands, is caught.
    for (const Case& popUp : cases)
        for (const bool primary : {true, false}) {
            SCOPED_TRACE(std::string(popUp.screenId) + (primary ? " primary" : " secondary"));
            int primaries = 0, secondaries = 0;
            popUp.open(Find<IUiManagerService>(), Scene(), Counting(primaries), Counting(secondaries));
            Tick(20);
            ASSERT_TRUE(Click(popUp.screenId, primary));
            Tick(2);
            EXPECT_EQ(primaries, primary ? 1 : 0);
            EXPECT_EQ(secondaries, primary ? 0 : 1);
            // The commands given here only count, so the round closes the windows itself. Waiting
            // until the window is gone keeps the next round from meeting the old pop-up, and keeps
            // this round's counters alive until then.
            Find<IUiManagerService>().CloseAllWindows();
            ASSERT_TRUE(TickUntil([&] { return !IsOpen(popUp.screenId); }));
        }
}

// Without recipe data the template's card shows; with it, the game's pictures. Either way the
// card flies onto its place as the pop-up opens, and the close button closes it.
TEST_F(SmallPopUpsTest, TheRecipeSelectionFliesInTheGamesCardOrTheTemplatesAndItsCloseClosesIt) {
    // This is the config object the service hands out, so an entry pushed into it is there when
    // the command looks the recipe up. It has to be added before the pop-up opens.
    auto* transitions = Find<ConfigService>().GetConfigSingleton<TransitionScreenConfigScriptable>();
    ASSERT_NE(transitions, nullptr);
    TransitionScreenConfigScriptable::RecipyData recipe;
    recipe.gameType = MiniGameType::LiquidSort;
    recipe.icon = "game_liquid_sort_card";
    recipe.iconFrame = "panel";
    transitions->recipyData.push_back(recipe);
    struct Case {
        MiniGameType game;
        const char* card;
        const char* frame;
    };
    // ColumnSort gets no entry above and so expects the template's sprites, while LiquidSort
    // expects the icon and frame of the entry just added.
    for (const Case& shown : {Case{MiniGameType::ColumnSort, "icon_star", "rounded_rect"},
                              Case{MiniGameType::LiquidSort, "game_liquid_sort_card", "panel"}}) {
        SCOPED_TRACE(MiniGameTypeName(shown.game));
        // This command's task is complete as soon as the pop-up has been asked for; it does not
        // wait for the close, unlike the new-recipe command further down. The view itself still
        // needs frames to appear.
        EXPECT_TRUE(CommandBase::Create<OpenRecipySelectionPopUpCommand>(Scene(), shown.game)->ExecuteAsync().IsCompleted());
        ASSERT_TRUE(TickUntil([this] { return Top<RecipySelectionPopUpView>(ScreenIds::RecipySelectionPopUp) != nullptr; }));
        auto* view = Top<RecipySelectionPopUpView>(ScreenIds::RecipySelectionPopUp);
        EXPECT_EQ(view->Card()->Sprite(), shown.card);
        EXPECT_EQ(view->CardFrame()->Sprite(), shown.frame);
        // The target is read from the view rather than written as a number, so the test holds if
        // the layout moves. The distance is taken as an absolute value because the card may start
        // on either side.
        const float target = view->FlyingCardTarget()->AnchoredPosition().y;
        EXPECT_GT(std::abs(view->FlyingCard()->AnchoredPosition().y - target), 100.0f) << "starts away from its place";
        Tick(60);
        EXPECT_FLOAT_EQ(view->FlyingCard()->AnchoredPosition().y, target);
        // False selects the secondary button, which is the close button on this pop-up.
        ASSERT_TRUE(Click(ScreenIds::RecipySelectionPopUp, false));
        ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::RecipySelectionPopUp); }));
    }
}

TEST_F(SmallPopUpsTest, TheShopListsThePagesProductsAndItsCallbackRunsOnlyOnceItsCloseHasEnded) {
    int calls = 0;
    // Starts as true, so the check at the end passes only if the callback itself saw the shop
    // closed and overwrote it.
    bool openAtCall = true;
    CommandExtensions::StartCommand(CommandBase::Create<ShopPopUpCommand>(Scene(), [&] {
        ++calls;
        openAtCall = IsOpen(ScreenIds::ShopPopUp);
    }));
    ASSERT_TRUE(TickUntil([this] { return Top<ShopPopUpView>(ScreenIds::ShopPopUp) != nullptr; }));
    const auto* layout = Find<ConfigService>().GetConfigSingleton<ShopPageLayoutConfig>();
    ASSERT_NE(layout, nullptr);
    // The cards may arrive some frames after the view, so the count is polled instead of read
    // once. Only the number of cards is compared, not which product each one shows.
    EXPECT_TRUE(TickUntil([&] { return Top<ShopPopUpView>(ScreenIds::ShopPopUp)->Cards().size() == layout->GetAllProducts().size(); }));

    ASSERT_TRUE(Click(ScreenIds::ShopPopUp, true));
    // Three frames into the close the window still counts as open. A callback tied to the click
    // instead of the end of the close would already have raised the counter.
    Tick(3);
    EXPECT_TRUE(IsOpen(ScreenIds::ShopPopUp)) << "still fading out";
    EXPECT_EQ(calls, 0) << "not while the shop closes";
    ASSERT_TRUE(TickUntil([&] { return calls > 0; }));
    EXPECT_FALSE(openAtCall);
    // Keeps ticking after the first call, so that a late second call would show up in the count.
    Tick(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(SmallPopUpsTest, TheNewRecipeButtonRevealsTheCardOnTheFirstTapAndReportsOnTheSecond) {
    auto command = CommandBase::Create<OpenNewRecipePopUpCommand>(Scene(), MiniGameType::LiquidSort, nullptr);
    // The task is held, not awaited, because the test has to drive the frames and both taps itself
    // while the command is still running.
    engine::Task<void> run = command->ExecuteAsync();
    ASSERT_TRUE(TickUntil([this] { return Top<NewRecipePopUpView>(ScreenIds::NewRecipyPopUp) != nullptr; }));
    auto* view = Top<NewRecipePopUpView>(ScreenIds::NewRecipyPopUp);
    Tick(40);
    EXPECT_EQ(view->FlyingCard()->AnchoredPosition().y, view->FlyingCardTarget().y) << "the card has flown in";
    int reported = 0;
    // Connected before the first tap, so the count proves that the first tap reports nothing as
    // well as that the second reports once.
    auto counter = view->OnBtnClicked.Connect([&reported] { ++reported; });

    // The first tap only turns the card: the animator reaches its revealed state while the pop-up
    // stays open and the command's task stays pending.
    ASSERT_TRUE(Click(ScreenIds::NewRecipyPopUp, true));
    Tick(2);
    EXPECT_FALSE(view->IsHidden());
    EXPECT_EQ(reported, 0);
    EXPECT_TRUE(view->CardAnimator()->IsInState("Revealed"));
    EXPECT_TRUE(IsOpen(ScreenIds::NewRecipyPopUp));
    EXPECT_FALSE(run.IsCompleted());

    ASSERT_TRUE(Click(ScreenIds::NewRecipyPopUp, true));
    // The report is expected by the time the click returns; only the close and the command's task
    // need further frames.
    EXPECT_EQ(reported, 1);
    ASSERT_TRUE(TickUntil([&] { return run.IsCompleted(); }));
    EXPECT_FALSE(IsOpen(ScreenIds::NewRecipyPopUp));
}

}  // namespace
}  // namespace parlor
