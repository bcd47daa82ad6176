#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Commands/ShopPopUpCommand.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/MainMenu/BottomBar/BottomBarButtonWidget.h"
#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Game/Modules/Shop/GameShopService.h"
#include "Game/Modules/Shop/ShopPageLayoutConfig.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/StoreService/StoreService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/MetaWidgetTemplates.h"
#include "Ui/Components/UiButton.h"
#include "Ui/PopUps/Framework/ShopResultPopup.h"
#include "Ui/PopUps/ShopPopUpView.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/BootSceneFixture.h"
#include "support/FrameworkPopupProbe.h"

namespace parlor::shoppurchaseresultboottest {

using C = ResourceConfigConstants;

// The shipped game at its main menu, buying through the shop tab's and the shop popup's cards
// with the store stand-in's answers.
class ShopPurchaseResultBootTest : public test::BootSceneTest {
protected:
    void SetUp() override {
        Build();
        // The later steps need the main menu, so a boot that does not get there within the limit
        // stops the test here.
        ASSERT_LT(RunToMainMenu(), 5.0);
        Tick(30);
        auto& configs = Find<ConfigService>();
        products = configs.GetConfigSingleton<ShopPageLayoutConfig>()->GetAllProducts(&configs);
        ASSERT_FALSE(products.empty());
    }
    engine::GameObject& Menu() {
        MultiGameplayMainMenuScreen* menu = nullptr;
        Find<IUiManagerService>().TryGetTopWindow(ScreenIds::MainMenu, menu);
        return menu->GetGameObject();
    }
    // The button under `object` with this automation id and sub-id, as a tap delivers it.
    static bool Tap(engine::GameObject& object, const std::string& id, const std::string& subId) {
        // Goes through the buttons below the object and clicks the first one that matches and is
        // active in the hierarchy, so a matching button on a hidden page is passed over. A false
        // result means nothing was clicked, which is why callers assert it.
        for (auto* automation : object.GetComponentsInChildren<AutomatedInteractionId>(true))
            if (automation->Id().Id == id && automation->RuntimeSubId() == subId && automation->GetGameObject().ActiveInHierarchy()) {
                automation->GetGameObject().GetComponent<UiButton>()->Button()->Click();
                return true;
            }
        return false;
    }
    ShopResultPopup* ResultPopup() { return test::FrameworkPopupProbe::Open<ShopResultPopup>(*root); }
    static std::string Info(const ShopResultPopup& popup) { return popup.GetViews().InfoText.Get()->GetText(); }
    static bool OkShown(const ShopResultPopup& popup) { return popup.GetViews().OkButton.Get()->GetGameObject().ActiveSelf(); }
    // Reads the inventory afresh on each call, so values taken before and after a purchase can be
    // compared.
    std::int32_t Coins() { return ServiceLocator::Global().Get<InventoryDataProvider>().GetResourceAmount(C::Coins); }

    std::vector<ShopProductConfig*> products;
};

// Each store answer ends in its own state of the result popup; OK closes it and tells whether
// the purchase went through.
TEST_F(ShopPurchaseResultBootTest, ABuyOnTheShopTabShowsProcessingThenHowThePurchaseEnded) {
    // The product bought here has to grant coins, because a successful purchase is recognised
    // below by a higher coin count.
    const ShopProductConfig& product = *products[1];
    struct Case {
        StorePurchaseOutcome answer;
        std::string info;
        bool succeeded;
        std::size_t rewardCells;
    };
    // Only the purchased answer gives rewards, with one cell per reward of the product. A deferred
    // purchase has its own text but otherwise counts as not succeeded: no cells and no coins.
    // Failed and cancelled share the first line and differ in the reason on the second.
    const Case cases[] = {
        {StorePurchaseOutcome::Purchased, "Purchase successful!", true, product.Rewards.Count()},
        {StorePurchaseOutcome::Deferred, "Your purchase is pending.", false, 0},
        {StorePurchaseOutcome::Failed, "Purchase failed\nThe store refused the purchase", false, 0},
        {StorePurchaseOutcome::Cancelled, std::string("Purchase failed\n") + GameShopService::CancelledError, false, 0},
    };
    // The cards are reached through the shop tab, which gets 30 ticks to open before the first
    // buy.
    ASSERT_TRUE(Tap(Menu(), BottomBarButtonWidget::ButtonId, "Shop"));
    Tick(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Taken anew for each answer, since the first case already raises the coins. Compared with
        // a count from before the loop, the three cases without a purchase would look successful.
        const std::int32_t coins = Coins();
        // The answer is set before the tap that asks for it, and its delay leaves time to see the
        // processing state, which is checked 5 ticks after the popup is found.
        Find<StoreService>().SetPurchaseAnswer(c.answer, 0.5);
        ASSERT_TRUE(Tap(Menu(), MetaWidgetTemplates::ShopBuyButtonId, product.SkuId));
        ASSERT_TRUE(TickUntil([this] { return ResultPopup() != nullptr; }));
        ShopResultPopup& popup = *ResultPopup();
        Tick(5);
        EXPECT_EQ(Info(popup), "Processing...");
        EXPECT_FALSE(OkShown(popup)) << "no way out while the store works";
        // Waits for the text to change, not for the expected text, so a wrong ending shows up as a
        // readable mismatch below. The 10 ticks after it give the OK button and reward cells time
        // to appear.
        ASSERT_TRUE(TickUntil([&] { return Info(popup) != "Processing..."; }));
        Tick(10);
        EXPECT_EQ(Info(popup), c.info);
        EXPECT_TRUE(OkShown(popup));
        EXPECT_EQ(popup.PurchaseSucceeded(), c.succeeded);
        EXPECT_EQ(popup.GetViews().RewardContainer.Get()->Children().size(), c.rewardCells);
        EXPECT_EQ(Coins() > coins, c.succeeded);
        popup.GetViews().OkButton.Get()->Button()->Click();
        // The popup must be gone before the next case starts, or the wait for a new popup would
        // find the old one with its finished text.
        ASSERT_TRUE(TickUntil([this] { return ResultPopup() == nullptr; }));
    }
}

TEST_F(ShopPurchaseResultBootTest, ABuyInTheShopPopupShowsTheResultPopupToo) {
    CommandExtensions::StartCommand(CommandBase::Create<ShopPopUpCommand>(Context(), nullptr));
    ShopPopUpView* shop = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        // Cleared on each poll, so a pointer from an earlier frame is not kept when the lookup
        // finds no window. Waiting for as many cards as there are products makes sure the popup
        // has built its list before one is tapped.
        shop = nullptr;
        Find<IUiManagerService>().TryGetTopWindow(ScreenIds::ShopPopUp, shop);
        return shop && shop->Cards().size() == products.size();
    }));
    Tick(30);
    const std::int32_t coins = Coins();
    ASSERT_TRUE(Tap(shop->GetGameObject(), MetaWidgetTemplates::ShopBuyButtonId, products[1]->SkuId));
    ASSERT_TRUE(TickUntil([this] { return ResultPopup() != nullptr && ResultPopup()->PurchaseSucceeded(); }));
    EXPECT_GT(Coins(), coins);
    EXPECT_EQ(Info(*ResultPopup()), "Purchase successful!");
    // Its rewards come in, then OK closes it over the shop pop-up.
    Tick(10);
    EXPECT_FALSE(ResultPopup()->GetViews().RewardContainer.Get()->Children().empty());
    ResultPopup()->GetViews().OkButton.Get()->Button()->Click();
    ASSERT_TRUE(TickUntil([this] { return ResultPopup() == nullptr; }));
}

}  // namespace parlor::shoppurchaseresultboottest
