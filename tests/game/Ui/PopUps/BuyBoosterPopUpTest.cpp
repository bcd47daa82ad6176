/*
 * Runs the purchase pop-up for a booster through its real command in a booted game, from opening
 * to the bool answer the caller waits for. Taps, coin and stock amounts, open windows and reported
 * events are observed from outside. Several tests alter shared configuration, so they record
 * outcomes in locals, restore the configuration and only then assert.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Commands/BuyBoosterPopUpCommand.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Game/Modules/Inventory/CostResourceTrait.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/BuyBoosterPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LevelEndPopUpsFixture.h"

namespace parlor {
namespace {

using B = BoosterConfigConstants;
using C = ResourceConfigConstants;

// The booted game in a level; the extra-space booster's pack is 3 for 300 coins.
class BuyBoosterPopUpTest : public test::LevelEndPopUpsTest {
protected:
    // The base set-up comes first, as the config lookup needs the booted services. The pointer
    // refers to the service's own config, so changes made through it would be seen by the game.
    void SetUp() override {
        LevelEndPopUpsTest::SetUp();
        ASSERT_TRUE(Find<ConfigService>().TryGetConfig(B::Booster_ExtraSpace.Value(), extraSpace));
    }
    engine::Task<bool> Open(const BoosterConfig& booster) {
        auto command = CommandBase::Create<BuyBoosterPopUpCommand>(Scene(), MiniGameType::LiquidSort, booster);
        // The task has to be taken before StartCommand, because the command is moved away there.
        engine::Task<bool> answer = command->ResultTask();
        CommandExtensions::StartCommand(std::move(command));
        return answer;
    }
    BuyBoosterPopUpView* View() { return Top<BuyBoosterPopUpView>(ScreenIds::BuyBoosterPopUp); }
    // Stock is counted under the booster's resource id, the same resource that a purchase grants.
    int Stock() { return Amount(extraSpace->ResourceConfig.Uuid()); }

    BoosterConfig* extraSpace = nullptr;
};

TEST_F(BuyBoosterPopUpTest, CoinsShortOpenTheShopOnTopAndATapAfterTheShopBuysThePackAndAnswersTrue) {
    // Emptying the purse makes the 300-coin price unaffordable whatever balance the fixture starts
    // with.
    Spend(C::Coins, Amount(C::Coins));
    const int stock = Stock();
    engine::Task<bool> answer = Open(*extraSpace);
    ASSERT_TRUE(TickUntil([this] { return View() != nullptr; }));
    EXPECT_EQ(TextOf(View()->CountText()), "x3");
    EXPECT_EQ(TextOf(View()->PriceText()), "x300");
    EXPECT_EQ(TextOf(View()->NameText()), extraSpace->ResourceConfig.Get()->BoosterName);
    EXPECT_EQ(TextOf(View()->DescriptionText()), extraSpace->GetDescriptionForMinigame(MiniGameType::LiquidSort, false));

    // True presses the button that buys, false the one that closes. With no coins, the buying tap
    // leads to the shop instead.
    ASSERT_TRUE(Click(ScreenIds::BuyBoosterPopUp, true));
    ASSERT_TRUE(TickUntil([this] { return PopUp(ScreenIds::ShopPopUp) != nullptr; })) << "the shop opens on top";
    EXPECT_TRUE(IsOpen(ScreenIds::BuyBoosterPopUp));
    // The answer must stay open while the shop is up, since the player can still come back and
    // buy.
    EXPECT_FALSE(answer.IsCompleted());
    ASSERT_TRUE(Click(ScreenIds::ShopPopUp, true));
    ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::ShopPopUp); }));
    EXPECT_EQ(EventsNamed("booster:purchased"), 0) << "nothing bought yet";

    // Exactly the price is granted, so a balance of 0 afterwards proves that 300 was taken once.
    // Closing the shop alone must not have bought anything; a second tap is needed.
    Grant(C::Coins, 300);
    ASSERT_TRUE(Click(ScreenIds::BuyBoosterPopUp, true));
    ASSERT_TRUE(TickUntil([&] { return answer.IsCompleted(); }));
    EXPECT_TRUE(answer.Result());
    EXPECT_EQ(Stock(), stock + 3);
    EXPECT_EQ(Amount(C::Coins), 0);
    ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::BuyBoosterPopUp); }));
    EXPECT_EQ(EventsNamed("booster:purchased"), 1);
    // Together with the count above, this shows that the single event carries this booster's id.
    EXPECT_EQ(EventsNamed("booster:purchased", "booster_id", extraSpace->ToStringId()), 1);
}

// Both ways out without a purchase answer false, at the tap or at the popup's end, and nothing
// is reported or bought.
TEST_F(BuyBoosterPopUpTest, LeavingWithoutBuyingAnswersFalse) {
    const int stock = Stock();
    for (const bool byCloseButton : {true, false}) {
        SCOPED_TRACE(byCloseButton ? "close button" : "closed from outside");
        engine::Task<bool> answer = Open(*extraSpace);
        ASSERT_TRUE(TickUntil([this] { return View() != nullptr; }));
        if (byCloseButton) {
            ASSERT_TRUE(Click(ScreenIds::BuyBoosterPopUp, false));
            ASSERT_TRUE(answer.IsCompleted()) << "answered at the tap, before the close ends";
        } else {
            // No button is pressed on this path, so the answer has to come from the pop-up being
            // closed; it is therefore checked only after the window has gone.
            Find<IUiManagerService>().CloseAllWindows();
        }
        ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::BuyBoosterPopUp); }));
        ASSERT_TRUE(answer.IsCompleted());
        EXPECT_FALSE(answer.Result());
    }
    // Compared after both rounds, so a purchase in either one would show.
    EXPECT_EQ(Stock(), stock);
    EXPECT_EQ(EventsNamed("booster:purchased"), 0);
}

TEST_F(BuyBoosterPopUpTest, ABoughtPackStaysTrueWhenThePopUpIsDisposed) {
    engine::Task<bool> answer = Open(*extraSpace);
    ASSERT_TRUE(Click(ScreenIds::BuyBoosterPopUp, true));
    // Waiting until the pop-up is gone lets its closing run, which answers false when nothing was
    // bought. The earlier true must not be overwritten by it.
    ASSERT_TRUE(TickUntil([this] { return !IsOpen(ScreenIds::BuyBoosterPopUp); }));
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.Result());
}

TEST_F(BuyBoosterPopUpTest, TheSupportedGamesShowInTheBoostersOrderLeavingOutGamesWithoutAConfig) {
    auto* collection = Find<ConfigService>().GetConfigSingleton<MinigameCollectionConfig>();
    ASSERT_NE(collection, nullptr);
    // Table sort leaves the collection, so it has no config.
    const std::vector<MinigameConfigReference> listed = collection->Minigames;
    std::erase_if(collection->Minigames, [](const MinigameConfigReference& reference) {
        const MinigameConfig* game = reference.Get();
        return game && game->MiniGameType == MiniGameType::TableSort;
    });
    // The booster is copied as well, so replacing its games leaves the service's config as it was.
    // TableSort is listed second, which shows that a skipped game leaves no gap and keeps the
    // others in order.
    BoosterConfig booster = *extraSpace;
    booster.MinigameBoosterButtons.clear();
    for (MiniGameType type : {MiniGameType::LiquidSort, MiniGameType::TableSort, MiniGameType::ClosetSort, MiniGameType::ColumnSort}) {
        BoosterMinigameEntry entry;
        entry.MiniGameType = type;
        booster.MinigameBoosterButtons.push_back(entry);
    }
    Open(booster);
    // Kept in a local rather than asserted at once: a failing ASSERT returns from the test and
    // would skip the restore of the collection.
    const bool shown = TickUntil([this] { return View() != nullptr; });
    std::vector<std::string> icons;
    // Each icon's object is named after its game, so the names give both the selection and the
    // order.
    if (shown)
        for (engine::Image* icon : View()->SupportedGameIcons()) icons.push_back(icon->GetGameObject().Name());
    collection->Minigames = listed;
    ASSERT_TRUE(shown);
    EXPECT_EQ(icons, (std::vector<std::string>{"LiquidSort", "ClosetSort", "ColumnSort"}));
    for (engine::Image* icon : View()->SupportedGameIcons())
        EXPECT_EQ(icon->GetGameObject().Parent(), View()->SupportedGameIcons().front()->GetGameObject().Parent()) << "one row";
    // The popup keeps the booster it shows, which goes with this test.
    Find<IUiManagerService>().CloseAllWindows();
    TickUntil([this] { return !IsOpen(ScreenIds::BuyBoosterPopUp); });
}

// A booster whose resource has no price is never offered: nothing opens and the flow hears false.
TEST_F(BuyBoosterPopUpTest, ABoosterWithoutAPriceOpensNothingAndAnswersFalse) {
    ResourceConfig* resource = nullptr;
    // The resource is fetched from the service by id to get a pointer that can be changed; the
    // traits hold the price, so clearing them leaves the booster without one.
    ASSERT_TRUE(Find<ConfigService>().TryGetConfig(extraSpace->ResourceConfig.Uuid().Value(), resource));
    const std::vector<ResourceTraitEntry> traits = resource->Traits;
    resource->Traits.clear();
    engine::Task<bool> answer = Open(*extraSpace);
    // There is no window to wait for, so a fixed ten frames give one the time to appear if it were
    // going to.
    Tick(10);
    const bool opened = IsOpen(ScreenIds::BuyBoosterPopUp);
    resource->Traits = traits;
    EXPECT_FALSE(opened);
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());
}

// A price of no coins (the load refuses one; this one is set behind its back) is no shortage the
// shop could cure: the pop-up says the booster cannot be bought, and nothing is taken.
TEST_F(BuyBoosterPopUpTest, APriceNoCoinsCouldPaySaysSoInsteadOfOpeningTheShop) {
    ResourceConfig* resource = nullptr;
    ASSERT_TRUE(Find<ConfigService>().TryGetConfig(extraSpace->ResourceConfig.Uuid().Value(), resource));
    const std::vector<ResourceTraitEntry> traits = resource->Traits;
    auto price = std::make_shared<CostResourceTrait>();
    // A cost entry exists but asks for 0 coins, which is different from the missing price tested
    // above: here the pop-up does open.
    price->Costs = ResourceCollection(ResourceData(C::Coins, 0));
    resource->Traits = {ResourceTraitEntry(price)};
    const int coins = Amount(C::Coins);
    const int stock = Stock();
    engine::Task<bool> answer = Open(*extraSpace);
    const bool opened = TickUntil([this] { return View() != nullptr; });
    // Guarded by opened so that a pop-up that never came up is reported by the assertion below,
    // after the traits are back.
    if (opened) Click(ScreenIds::BuyBoosterPopUp, true);
    const bool told = opened && TickUntil([this] { return PopUp(ScreenIds::ErrorPopUp) != nullptr; });
    // Read after the error pop-up has had its chance to appear, so a shop opened by the same tap
    // would be seen.
    const bool shop = IsOpen(ScreenIds::ShopPopUp);
    resource->Traits = traits;
    ASSERT_TRUE(opened);
    EXPECT_TRUE(told);
    EXPECT_FALSE(shop);
    EXPECT_EQ(Amount(C::Coins), coins);
    EXPECT_EQ(Stock(), stock);
    EXPECT_FALSE(answer.IsCompleted()) << "the pop-up waits for another choice";
}

}  // namespace
}  // namespace parlor
