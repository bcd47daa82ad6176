/*
 * Drives the play-on offer from a lost level to its outcome: the continue is applied, a second ask
 * follows, the shop opens, or the level is lost. Every test but one starts with the fixture's
 * Fail() on a running level and lets the game manager open the popup. The remaining test opens it
 * through Open(), which keeps the answer task so the popup's own result can be read without the
 * manager. On the two play-on windows Click's flag is true for playing on and false for declining.
 * Windows open and close over several frames, so the tests poll with TickUntil before they look at
 * a view.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/PlayOn/PlayOnCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/Inventory/RewardSequenceWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/Shop/PlayOnBoosterShopProductWidget.h"
#include "Ui/Components/Shop/ShopProductWidget.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/PlayOnAreYouSurePopUpPresenter.h"
#include "Ui/Components/PlayOnPopUpContentWidget.h"
#include "Ui/PopUps/PlayOnPopUpPresenter.h"
#include "Ui/PopUps/PlayOnPopUpView.h"
#include "Ui/PopUps/PopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LevelEndPopUpsFixture.h"

namespace parlor {
namespace {

using C = ResourceConfigConstants;

class PlayOnPopUpTest : public test::LevelEndPopUpsTest {
protected:
    // Looked up for the out-of-attempts reason, the loss that Fail() brings about. Tests ask it
    // whether the continue can be paid, and Open() hands the same command to the presenter it
    // builds.
    PlayOnCommand& Command() { return PlayOnCommandExtensions::GetPlayOnCommand(Commands(), MiniGameFailReason::OutOfAttempts); }
    // The play-on popup opened on its own, as the game manager opens it, with its answer.
    engine::Task<PlayOnUserDecisionResult> Open(std::shared_ptr<PlayOnPopUpPresenter>* presenter = nullptr) {
        // The source is the writing end of the answer. Its task has to be taken before the source
        // is moved into the presenter, because afterwards this function no longer owns a usable
        // source.
        engine::TaskCompletionSource<PlayOnUserDecisionResult> source;
        engine::Task<PlayOnUserDecisionResult> answer = source.GetTask();
        auto made = std::make_shared<PlayOnPopUpPresenter>(Scene(), Command(), std::move(source));
        // Copied out before the last line moves the pointer into the UI manager; after that move,
        // made is empty.
        if (presenter) *presenter = made;
        Find<IUiManagerService>().OpenScreen(ScreenIds::PlayOnPopUp, std::move(made));
        return answer;
    }
};

// The token stands in for the price, so the button reads "Free" and the label and icon that go
// with a coin amount are hidden. Afterwards one token is gone and the coin balance equals the one
// noted at the start, which proves that the token alone paid.
TEST_F(PlayOnPopUpTest, ATokenPlaysOnForFreeAndTheManagerExecutesTheContinue) {
    Grant(C::PlayOnToken, 1);
    const int coins = Amount(C::Coins);
    Fail();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnPopUp) != nullptr; }));
    auto* view = Top<PlayOnPopUpView>(ScreenIds::PlayOnPopUp);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->Price().PriceText()), "Free");
    EXPECT_FALSE(view->Price().LeftText()->ActiveSelf());
    EXPECT_FALSE(view->Price().IconRight()->ActiveSelf());
    EXPECT_EQ(TextOf(view->HeaderText()), "Play On!");
    EXPECT_EQ(TextOf(view->SubtitleLabel()), "Keep your progress and carry on!") << "not the title again";
    EXPECT_EQ(TextOf(view->TagPlateText()), "Add more space");

    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, true));
    // The initiated condition is the pending loss. Once it clears, the manager has dealt with the
    // answer, so the effect count and the balances below can be read.
    ASSERT_TRUE(TickUntil([this] { return !Manager().HasInitiatedCondition(); }));
    EXPECT_EQ(Installer()->Effect()->applied, 1) << "the manager filled in the command and executed it";
    EXPECT_EQ(Amount(C::PlayOnToken), 0);
    EXPECT_EQ(Amount(C::Coins), coins);
    EXPECT_FALSE(IsOpen(ScreenIds::PlayOnPopUp));
}

// The counterpart of the token case: with no token granted the price is 900 coins, so the amount,
// the label to its left and the icon to its right all show.
TEST_F(PlayOnPopUpTest, APaidPriceShowsItsAmountLabelAndIcon) {
    Fail();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnPopUp) != nullptr; }));
    auto* view = Top<PlayOnPopUpView>(ScreenIds::PlayOnPopUp);
    EXPECT_EQ(TextOf(view->Price().PriceText()), "900");
    EXPECT_TRUE(view->Price().LeftText()->ActiveSelf());
    EXPECT_TRUE(view->Price().IconRight()->ActiveSelf());
}

// The popup itself only records: the answer it hands over carries no command.
TEST_F(PlayOnPopUpTest, EveryWayThePopUpClosesAnswersOnceAndOnlyThePlayOnButtonActivates) {
    // One way of ending the popup, with the DidActivatePlayOn value that its answer must carry.
    // The name goes into the trace, so a failure tells which pass of the loop it came from.
    struct Case {
        const char* name;
        int way;  // 0 play-on button, 1 close button, 2 every window closed, 3 the id already open
        bool activated;
    };
    for (const Case& c : {Case{"play on", 0, true}, Case{"close", 1, false}, Case{"closed by another window", 2, false},
                          Case{"a failed opening", 3, false}}) {
        SCOPED_TRACE(c.name);
        engine::Task<PlayOnUserDecisionResult> answer = Open();
        ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnPopUp) != nullptr; }));
        engine::Task<PlayOnUserDecisionResult> second;
        // Way 0 gives Click true and way 1 gives it false, so one call serves both buttons.
        if (c.way == 0 || c.way == 1) {
            ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, c.way == 0));
        }
        if (c.way == 2) Find<IUiManagerService>().CloseAllWindows();
        if (c.way == 3) {
            // The id is already showing, so the second presenter gets no window. Its task must
            // complete all the same, with DidActivatePlayOn false, or a caller awaiting it would
            // hang. The first task stays open until the click below closes its own window.
            second = Open();
            ASSERT_TRUE(second.IsCompleted()) << "a popup that never shows answers at once";
            EXPECT_FALSE(second.Result().DidActivatePlayOn);
            EXPECT_FALSE(answer.IsCompleted()) << "the shown one still waits";
            ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, false));
        }
        ASSERT_TRUE(TickUntil([&] { return answer.IsCompleted(); }));
        EXPECT_FALSE(IsOpen(ScreenIds::PlayOnPopUp)) << "answered only once closed";
        EXPECT_EQ(answer.Result().DidActivatePlayOn, c.activated);
        EXPECT_EQ(answer.Result().Command, nullptr);
        // A few frames between cases let the closed popup settle before the next pass opens the
        // same id.
        Tick(5);
    }
}

// Declining leads to the second ask, and declining that leads to the loss. The two windows must
// not overlap, and the lose popup has to hold back for at least ten frames after the second one
// has closed.
TEST_F(PlayOnPopUpTest, DecliningTwiceAsksAgainOnceTheOfferHasClosedAndLosesTenFramesLater) {
    Fail();
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, false));
    ASSERT_TRUE(TickUntil([this] { return IsOpen(ScreenIds::PlayOnAreYouSurePopUp); }));
    EXPECT_FALSE(IsOpen(ScreenIds::PlayOnPopUp)) << "the second ask opens after the offer has closed";
    ASSERT_TRUE(Click(ScreenIds::PlayOnAreYouSurePopUp, false));
    ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::PlayOnAreYouSurePopUp); }));
    int frames = 0;
    // Counts the frames until the lose popup shows. A result triggered at frame 9 fails the check,
    // while one at frame 10 passes. The bound of 120 ends the loop if the popup stays away, and
    // the IsOpen check after the loop then reports it.
    while (!IsOpen(ScreenIds::LevelLosePopUp) && frames < 120) {
        EXPECT_FALSE(Manager().HasTriggeredWinOrLose() && frames < 10) << "frame " << frames;
        Tick();
        ++frames;
    }
    EXPECT_GE(frames, 10);
    EXPECT_TRUE(IsOpen(ScreenIds::LevelLosePopUp));
    EXPECT_EQ(Installer()->Effect()->applied, 0);
}

TEST_F(PlayOnPopUpTest, DecliningThenPlayingOnInTheSecondAskPlaysOnWithoutTheOfferAgain) {
    Fail();
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, false));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnAreYouSurePopUp) != nullptr; }));
    auto* view = Top<PlayOnAreYouSurePopUpView>(ScreenIds::PlayOnAreYouSurePopUp);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->Price().PriceText()), "900");
    EXPECT_TRUE(view->BrokenHeart()->ActiveSelf()) << "the loss would cost a life";
    ASSERT_TRUE(Click(ScreenIds::PlayOnAreYouSurePopUp, true));
    // Sampled each time the condition is polled and kept once true, so an offer that flashed up
    // for a single frame would still be noticed. A check after the wait would miss it.
    bool offeredAgain = false;
    ASSERT_TRUE(TickUntil([&] {
        offeredAgain |= IsOpen(ScreenIds::PlayOnPopUp);
        return !Manager().HasInitiatedCondition();
    }));
    EXPECT_FALSE(offeredAgain);
    EXPECT_EQ(Installer()->Effect()->applied, 1);
    EXPECT_FALSE(Manager().HasTriggeredWinOrLose());
}

TEST_F(PlayOnPopUpTest, CoinsShortStillOfferTheContinueAndItsButtonOpensTheShop) {
    // Spends the whole balance, whatever the level start left, so the 900 coins cannot be paid and
    // CanExecute() is false while the popup still offers the button.
    Spend(C::Coins, Amount(C::Coins));
    Fail();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnPopUp) != nullptr; }));
    ASSERT_FALSE(Command().CanExecute());
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, true));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::ShopPopUp) != nullptr; }));
    EXPECT_TRUE(IsOpen(ScreenIds::PlayOnPopUp)) << "the offer stays behind the shop";

    // Back from the shop with the coins: the same button now plays on.
    ASSERT_TRUE(Click(ScreenIds::ShopPopUp, true));
    // Exactly the price: the continue takes 900 from a balance of 0 + 900, so the final amount of
    // 0 shows that it was charged once.
    Grant(C::Coins, 900);
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, true));
    ASSERT_TRUE(TickUntil([this] { return !Manager().HasInitiatedCondition(); }));
    EXPECT_EQ(Installer()->Effect()->applied, 1);
    EXPECT_EQ(Amount(C::Coins), 0);
}

// Follows the first-time offer from its card to the paid continue. With no coins the popup shows
// an offer card; buying it removes the card, brings the coins and plays the reward animation,
// after which the ordinary play-on button works.
TEST_F(PlayOnPopUpTest, CoinsShortShowTheFirstTimeOfferWhoseCoinsPayTheContinueOnTheSpot) {
    Spend(C::Coins, Amount(C::Coins));
    Fail();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnPopUp) != nullptr; }));
    auto* view = Top<PlayOnPopUpView>(ScreenIds::PlayOnPopUp);
    // The card arrives later than the popup itself, so its presence needs a wait of its own.
    ASSERT_TRUE(TickUntil([view] { return view->OfferCard() != nullptr; }));
    // The play-on card: the offer's short effect on its plate and a tag icon in its badge.
    ASSERT_NE(dynamic_cast<PlayOnBoosterShopProductWidget*>(view->OfferCard()), nullptr);
    engine::GameObject* effect = view->OfferCard()->GetGameObject().Find("ShortEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->GetComponent<engine::Text>()->GetText().empty());
    engine::GameObject* tag = view->OfferCard()->GetGameObject().Find("TagIcon");
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->GetComponent<engine::Image>()->Sprite(), "star") << "an entry without an icon keeps the card's";
    UiButton* buy = nullptr;
    // Finds the buy button by its automation id instead of its place in the card. The flag true
    // includes inactive children, and buy stays null if no id matches, which the next assertion
    // catches.
    for (AutomatedInteractionId* id : view->OfferCard()->GetGameObject().GetComponentsInChildren<AutomatedInteractionId>(true))
        if (id->Id().Id == MetaWidgetTemplates::ShopBuyButtonId) buy = id->GetGameObject().GetComponent<UiButton>();
    ASSERT_NE(buy, nullptr);
    buy->InvokeClick();
    ASSERT_TRUE(TickUntil([view] { return view->OfferCard() == nullptr; }));
    // At least the price, not an exact sum: the bundle may hold more than 900 coins, and the test
    // needs no more than enough to continue.
    EXPECT_GE(Amount(C::Coins), 900) << "the bundle's coins arrived";
    // Its rewards fly in onto the sequence's own counter, then the popup's counter is back.
    ASSERT_NE(view->RewardSequence(), nullptr);
    EXPECT_FALSE(view->IsRewardAnimationArmed()) << "the fly-in started when the shop had the reward ready";
    // While the reward flies in, the sequence's counter takes the place of the popup's own, which
    // stays hidden until the animation is over. The wait below watches for its return.
    EXPECT_FALSE(view->CoinsWidget()->GetGameObject().ActiveSelf());
    ASSERT_TRUE(TickUntil([view] { return view->CoinsWidget()->GetGameObject().ActiveSelf(); }, 900));
    EXPECT_EQ(view->CoinsWidget()->ClaimedAmount(), 0) << "nothing is held back once the coins have landed";
    EXPECT_TRUE(Command().CanExecute());
    ASSERT_TRUE(Click(ScreenIds::PlayOnPopUp, true));
    ASSERT_TRUE(TickUntil([this] { return !Manager().HasInitiatedCondition(); }));
    EXPECT_EQ(Installer()->Effect()->applied, 1);
}

TEST_F(PlayOnPopUpTest, NoOfferIsShownWhileTheContinueCanBePaid) {
    Fail();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnPopUp) != nullptr; }));
    // Nothing is expected to happen, so there is no condition to wait for. The 30 frames give a
    // card that should not come the time to appear.
    Tick(30);
    EXPECT_EQ(Top<PlayOnPopUpView>(ScreenIds::PlayOnPopUp)->OfferCard(), nullptr);
}

TEST_F(PlayOnPopUpTest, TheCoinsCounterShopButtonOpensTheShop) {
    Fail();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnPopUp) != nullptr; }));
    UiButton* shop = Top<PlayOnPopUpView>(ScreenIds::PlayOnPopUp)->CoinsWidget()->CoinsShopButton();
    ASSERT_NE(shop, nullptr);
    shop->InvokeClick();
    EXPECT_TRUE(TickUntil([this] { return PopUp(ScreenIds::ShopPopUp) != nullptr; }));
}

// A game with content for two reasons for losing shows only the one of the offer's reason.
TEST_F(PlayOnPopUpTest, OnlyTheContentAndTagOfTheOffersFailReasonShow) {
    // All three entries share this content key, so the content alone could not tell which entry
    // was chosen. The tags do that.
    constexpr const char* Content = "Test/PlayOnContent";
    engine->Templates().Register(Content, [](engine::GameObject& root) {
        root.EnsureRectTransform();
        root.AddComponent<PlayOnPopUpContentWidget>();
    });
    // Has to come before Fail(), since the popup built after the loss takes its tags and content
    // from this registration. Entry 0 has the right game with another reason, and entry 2 the
    // right reason with another game, so just entry 1 matches on both.
    PlayOnPopUpView::RegisterTemplate(engine->Templates(),
                                      {{MiniGameType::ColumnSort, MiniGameFailReason::OutOfTime, Content, "Out of time"},
                                       {MiniGameType::ColumnSort, MiniGameFailReason::OutOfAttempts, Content, "Out of moves"},
                                       {MiniGameType::ClosetSort, MiniGameFailReason::OutOfAttempts, Content, "Closet"}});
    Fail();
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::PlayOnPopUp) != nullptr; }));
    auto* view = Top<PlayOnPopUpView>(ScreenIds::PlayOnPopUp);
    // One tag object per registered entry, in the order of registration, so the indexes below
    // match the list above.
    const std::vector<engine::GameObject*> tags = view->Tags();
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_FALSE(tags[0]->ActiveSelf());
    EXPECT_TRUE(tags[1]->ActiveSelf());
    EXPECT_FALSE(tags[2]->ActiveSelf());
    ASSERT_TRUE(TickUntil([view] { return view->Content() != nullptr; }));
    EXPECT_EQ(view->Content()->GetGameObject().Parent()->Name(), "Content");
}

}  // namespace
}  // namespace parlor
