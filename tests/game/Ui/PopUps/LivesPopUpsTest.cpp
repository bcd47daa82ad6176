/*
 * Tests the two lives popups: the one that sells a refill and the one that gives infinite lives.
 * The refill tests set lives and coins first, open the popup, send the refill into the shop when
 * coins are short, and look at whether the popup comes back or closes. What decides this is
 * whether the player could play when it opened and can play once the shop is gone. The gift tests
 * follow the claim by ticks, 60 to the second, since the reward is granted when the flight lands
 * and not at the tap.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Lives/AddEndlessLivesTimeCommand.h"
#include "Game/Modules/Lives/ClaimFirstInfiniteLifeGiftCommand.h"
#include "Game/Modules/Lives/ClaimTutorialCompletionGiftCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Services/CommandService/CommandService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/InfiniteLivesGiftPresenter.h"
#include "Ui/PopUps/LivesBuyPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/LevelEndPopUpsFixture.h"

namespace parlor {
namespace {

using C = ResourceConfigConstants;

class LivesPopUpsTest : public test::LevelEndPopUpsTest {
protected:
    LivesDataProvider& LivesData() { return ServiceLocator::Global().Get<LivesDataProvider>(); }
    void OpenBuy() {
        Find<IUiManagerService>().OpenScreen(ScreenIds::LivesCenterPopUp, std::make_shared<LivesBuyPopUpPresenter>(Scene()));
        ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesCenterPopUp) != nullptr; }));
    }
    // An open popup can have hidden content, so openness and visibility are checked apart. With no
    // such view on top the answer is false; otherwise an alpha above one half counts as visible.
    bool BuyContentVisible() {
        auto* view = Top<LivesBuyPopUpView>(ScreenIds::LivesCenterPopUp);
        return view && view->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha() > 0.5f;
    }
    // The refill refused for coins: the content hides behind the shop.
    void RefillIntoTheShop() {
        ASSERT_TRUE(Click(ScreenIds::LivesCenterPopUp, true));
        ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::ShopPopUp) != nullptr; }));
        EXPECT_TRUE(IsOpen(ScreenIds::LivesCenterPopUp));
        EXPECT_FALSE(BuyContentVisible());
    }
    void CloseShop() {
        ASSERT_TRUE(Click(ScreenIds::ShopPopUp, true));
        ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::ShopPopUp); }));
        // A few ticks for the popup underneath to react to the shop having closed, either by
        // showing its content again or by starting to close.
        Tick(5);
    }
    // The callback is moved into the presenter and may be left empty. Whatever it captures by
    // reference has to live until the popup is dismissed.
    void OpenGift(GiftKind kind, std::function<void()> onDismissed = nullptr) {
        Find<IUiManagerService>().OpenScreen(ScreenIds::LivesGiftPopUp,
                                             std::make_shared<InfiniteLivesGiftPresenter>(Scene(), kind, std::move(onDismissed)));
        ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::LivesGiftPopUp) != nullptr; }));
    }
    bool FirstGiftClaimable() {
        // Asks the command whether it could run without running it, so checking does not use up
        // the gift.
        return ClaimFirstInfiniteLifeGiftCommandExtensions::GetClaimFirstInfiniteLifeGiftCommand(Commands()).CanExecute();
    }
};

TEST_F(LivesPopUpsTest, OpenedWithoutLivesItShowsAgainAfterTheShopAndClosesOnceARefillIsBought) {
    DrainLives();
    Spend(C::Coins, Amount(C::Coins));
    OpenBuy();
    EXPECT_EQ(TextOf(Top<LivesBuyPopUpView>(ScreenIds::LivesCenterPopUp)->RefillCostText()),
              std::to_string(LivesData().GetFullRefillCost().Amount));
    EXPECT_EQ(TextOf(Top<LivesBuyPopUpView>(ScreenIds::LivesCenterPopUp)->TitleText()), LivesBuyPopUpView::OutOfLivesTitle);
    RefillIntoTheShop();
    CloseShop();
    EXPECT_TRUE(IsOpen(ScreenIds::LivesCenterPopUp)) << "still cannot play";
    EXPECT_TRUE(BuyContentVisible());

    // Exactly the price is granted, so a balance of 0 at the end shows that the full cost was
    // charged, once.
    Grant(C::Coins, LivesData().GetFullRefillCost().Amount);
    ASSERT_TRUE(Click(ScreenIds::LivesCenterPopUp, true));
    ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::LivesCenterPopUp); }));
    EXPECT_TRUE(LivesData().AreLivesFull());
    EXPECT_EQ(Amount(C::Coins), 0);
}

TEST_F(LivesPopUpsTest, ItClosesByItselfWhenPlayBecamePossibleBehindTheShopButNeverWhenOpenedPlayable) {
    // Without coins the refill leads to the shop in both halves of the test.
    Spend(C::Coins, Amount(C::Coins));
    // Opened with a life left: a life more behind the shop changes nothing.
    DrainLives();
    // One life left means play was possible at opening, so there is nothing for the popup to wait
    // for and it must stay open.
    Grant(C::MinigameLife, 1);
    OpenBuy();
    EXPECT_EQ(TextOf(Top<LivesBuyPopUpView>(ScreenIds::LivesCenterPopUp)->TitleText()), LivesBuyPopUpView::MoreLivesTitle)
        << "a life is left: the title must not say there are none";
    RefillIntoTheShop();
    Grant(C::MinigameLife, 1);
    CloseShop();
    // Here running into the limit is the expected result: the popup has to survive a full second
    // after the shop closes.
    EXPECT_FALSE(TickUntil([this] { return !IsOpen(ScreenIds::LivesCenterPopUp); }, 60));
    EXPECT_TRUE(BuyContentVisible());
    // Clears the first popup so that the second half opens a fresh one, which judges anew whether
    // play is possible.
    Find<IUiManagerService>().CloseAllWindows();
    Tick(2);

    // Opened without lives: infinite lives began while the shop was on top.
    DrainLives();
    OpenBuy();
    RefillIntoTheShop();
    AddEndlessLivesTimeCommandExtensions::ExecuteAddEndlessLivesTimeCommand(Commands(), 600);
    CloseShop();
    EXPECT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::LivesCenterPopUp); }, 60));
}

// Nothing to sell: full or infinite lives close the popup rather than send the player to the shop.
TEST_F(LivesPopUpsTest, ARefillWithFullOrInfiniteLivesClosesThePopUpInsteadOfOpeningTheShop) {
    for (bool infinite : {false, true}) {
        SCOPED_TRACE(infinite ? "infinite" : "full");
        if (infinite)
            AddEndlessLivesTimeCommandExtensions::ExecuteAddEndlessLivesTimeCommand(Commands(), 600);
        else
            Grant(C::MinigameLife, 5);
        const int coins = Amount(C::Coins);
        OpenBuy();
        ASSERT_TRUE(Click(ScreenIds::LivesCenterPopUp, true));
        bool shop = false;
        ASSERT_TRUE(TickUntil([&] {
            // Checked on each poll while waiting, so a shop that opened briefly and closed again
            // would still be noticed.
            shop |= IsOpen(ScreenIds::ShopPopUp);
            return !IsOpen(ScreenIds::LivesCenterPopUp);
        }));
        EXPECT_FALSE(shop);
        // The same balance as before opening shows that the pointless refill was not charged.
        EXPECT_EQ(Amount(C::Coins), coins);
    }
}

TEST_F(LivesPopUpsTest, TheGiftFliesTwoSecondsAndIsClaimedAtTheLandingOnlyOnce) {
    DrainLives();
    ASSERT_TRUE(FirstGiftClaimable());
    OpenGift(GiftKind::OneTimeRefill);
    auto* view = Top<InfiniteLivesGiftPopUpView>(ScreenIds::LivesGiftPopUp);
    EXPECT_TRUE(view->CloseButton()->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(view->HeaderText()), InfiniteLivesGiftPopUpView::OneTimeRefillHeader);
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, true));
    // A second tap while the first claim is in flight; the single event counted at the end proves
    // it was ignored.
    view->ClaimButton()->InvokeClick();  // taken once
    Tick(110);  // 1.83 s
    EXPECT_FALSE(LivesData().IsInfiniteLivesModeActive()) << "not claimed before the landing";
    EXPECT_TRUE(IsOpen(ScreenIds::LivesGiftPopUp));
    // 125 ticks in all, about 2.08 s, just past the two seconds of flight.
    Tick(15);
    EXPECT_TRUE(LivesData().IsInfiniteLivesModeActive());
    // The grant also uses up the offer, so the command now refuses.
    EXPECT_FALSE(FirstGiftClaimable());
    ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::LivesGiftPopUp); }, 120));
    EXPECT_EQ(EventsNamed("lives:claim_infinite_lives_gift"), 1);
}

TEST_F(LivesPopUpsTest, ClosingBeforeTheLandingKeepsTheGiftForLater) {
    DrainLives();
    OpenGift(GiftKind::OneTimeRefill);
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, true));
    // Half a second into the flight, well before the landing.
    Tick(30);
    Top<InfiniteLivesGiftPopUpView>(ScreenIds::LivesGiftPopUp)->CloseButton()->InvokeClick();
    ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::LivesGiftPopUp); }));
    // Three more seconds, longer than the whole flight, so a claim left running after the close
    // would have come through by now.
    Tick(180);
    EXPECT_FALSE(LivesData().IsInfiniteLivesModeActive());
    EXPECT_TRUE(FirstGiftClaimable());
    EXPECT_EQ(EventsNamed("lives:claim_infinite_lives_gift"), 0);
}

TEST_F(LivesPopUpsTest, TheTutorialEndGiftHasNoCloseButtonAndReportsItsDismissal) {
    int dismissed = 0;
    // The counter is captured by reference and read below, before and after the popup closes.
    OpenGift(GiftKind::EndOfTutorialGrant, [&] { ++dismissed; });
    auto* view = Top<InfiniteLivesGiftPopUpView>(ScreenIds::LivesGiftPopUp);
    EXPECT_FALSE(view->CloseButton()->GetGameObject().ActiveSelf());
    EXPECT_EQ(TextOf(view->HeaderText()), InfiniteLivesGiftPopUpView::EndOfTutorialGrantHeader);
    // Checked before the tap, so that a claim refused from the outset fails here and isn't
    // mistaken for a timing problem.
    ASSERT_TRUE(ClaimTutorialCompletionGiftCommandExtensions::GetClaimTutorialCompletionGiftCommand(Commands()).CanExecute());
    ASSERT_TRUE(Click(ScreenIds::LivesGiftPopUp, true));
    // 100 ticks are about 1.67 s, short of the two-second landing.
    Tick(100);
    EXPECT_EQ(dismissed, 0) << "the gift is still in flight";
    EXPECT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::LivesGiftPopUp); }));
    // Dismissal is reported once, when the popup has closed, and not at the tap.
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(LivesData().IsInfiniteLivesModeActive());
    EXPECT_EQ(EventsNamed("lives:claim_tutorial_completion_gift"), 1);
}

}  // namespace
}  // namespace parlor
