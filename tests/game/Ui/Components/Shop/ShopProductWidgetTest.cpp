#include "Ui/Components/Shop/ShopProductWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Modules/Shop/GameShopService.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/StoreService/StoreService.h"
#include "Ui/Components/Inventory/ResourceDataWidget.h"
#include "Ui/Components/UiButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/MetaWidgetsFixture.h"

namespace parlor::shopproductwidgettest {

using C = ResourceConfigConstants;
using nlohmann::json;

constexpr const char* Bundle = "5b5b5b5b5b5b5b5b5b5b5b5b5b5b5b5b";
constexpr const char* Coins100 = "5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c";
constexpr const char* Empty = "5d5d5d5d5d5d5d5d5d5d5d5d5d5d5d5d";

// The shop over the store stand-in, with a bundle of coins 500, booster A, a hidden item and two
// of booster B; 100 coins; and a product that grants nothing.
class ShopProductWidgetTest : public test::MetaWidgetsTest {
protected:
    // Runs before SetUp, so the services and product configs are in place when StartWidgets is
    // called.
    ShopProductWidgetTest() {
        store = &AddService<StoreService>();
        shop = &AddService<GameShopService>();
        auto reward = [](const std::string& id, int amount) { return json{{"Config", id}, {"Amount", amount}}; };
        AddProduct(Bundle, "parlor.test.bundle", {reward(C::Coins.ToString(), 500), reward(BoosterA, 1), reward(HiddenItem, 1), reward(BoosterB, 2)});
        AddProduct(Coins100, "parlor.test.coins", {reward(C::Coins.ToString(), 100)});
        AddProduct(Empty, "parlor.test.nothing", {});
    }
    // A list, not a json: a one-element braced json is an array to g++ and a copy to clang.
    void AddProduct(const char* id, const char* sku, const std::vector<json>& rewards) {
        // The sku doubles as the product name, so one string identifies a product in the name
        // text, the store's request list and the button's automation sub-id. The 199 cents are the
        // $1.99 expected on the buy button.
        extraConfigs.push_back({std::string("Product_") + sku, id, "ShopProductConfig",
                                {{"SkuId", sku}, {"ProductName", sku}, {"PriceInUsdCents", 199}, {"Rewards", json(rewards)}}});
    }
    void SetUp() override { StartWidgets(); }
    const ShopProductConfig& Product(const char* id) { return *configService->GetConfig<ShopProductConfig>(Guid::Parse(id)); }
    ShopProductWidget* Card(const char* id) {
        // The setup callback captures a pointer to the config held by the config service, so the
        // card is set up from that object and not from a copy made here.
        const ShopProductConfig* product = &Product(id);
        return Make<ShopProductWidget>(MetaWidgetTemplates::ShopProductCard, [product](ShopProductWidget& card) { card.Setup(*product); });
    }
    // Tells whether the card can be bought from, and on each call also checks that its three signs
    // agree: either the price shows and the button is interactable, or the spinner shows and it is
    // not.
    static bool Ready(const ShopProductWidget& card) {
        const ShopProductWidget::Views& views = card.GetViews();
        const bool priceShown = views.BuyButtonText.Get()->GetGameObject().ActiveSelf();
        EXPECT_NE(priceShown, views.BuyButtonSpinner.Get()->ActiveSelf()) << "the price or the spinner, never both";
        EXPECT_EQ(priceShown, views.BuyButton.Get()->Button()->Interactable());
        return priceShown;
    }

    StoreService* store = nullptr;
    GameShopService* shop = nullptr;
};

TEST_F(ShopProductWidgetTest, TheCardShowsThePriceTheFirstRewardAndCellsForTheOtherVisibleRewardsInOrder) {
    ShopProductWidget* card = Card(Bundle);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetViews().ProductNameText.Get()->GetText(), "parlor.test.bundle");
    EXPECT_EQ(card->GetViews().BuyButtonText.Get()->GetText(), "$1.99");
    EXPECT_EQ(card->GetViews().FirstRewardAmount.Get()->GetText(), "500");
    // Slots number the rewards after the first one and count hidden ones too: booster A is 0, the
    // hidden item 1 and booster B 2. Skipping the hidden item therefore leaves a gap instead of
    // renumbering booster B. The 500 coins appear in FirstRewardAmount and have no slot.
    std::vector<int> slots;
    for (const auto& [slot, cell] : card->ResourceWidgets()) slots.push_back(slot);
    EXPECT_EQ(slots, (std::vector<int>{0, 2})) << "the hidden item gets no cell";
    std::vector<std::string> shown;
    for (engine::GameObject* child : card->GetViews().RewardContainer.Get()->Children())
        shown.push_back(child->GetComponent<ResourceDataWidget>()->AmountText()->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2"})) << "slot 0, then slot 2";
    EXPECT_TRUE(Ready(*card));
    // The sub-id is the sku, which tells the buy buttons of different cards apart.
    EXPECT_EQ(card->GetViews().BuyButton.Get()->GetGameObject().GetComponent<AutomatedInteractionId>()->Id().RuntimeSubId,
              "parlor.test.bundle");
}

TEST_F(ShopProductWidgetTest, WhileTheShopCannotOfferTheProductTheCardSpinsAndTakesNoTaps) {
    ShopProductWidget* card = Card(Bundle);
    // The delayed answer keeps the coins purchase open, so the bundle's card can be seen while the
    // shop is busy with another product.
    store->SetPurchaseAnswer(StorePurchaseOutcome::Purchased, 0.5);
    engine::Task<bool> other = shop->PurchaseProduct(Product(Coins100));
    EXPECT_FALSE(Ready(*card)) << "one purchase at a time";
    // This click must be dropped: the store's request list still holds the coins product alone,
    // without the bundle.
    card->GetViews().BuyButton.Get()->InvokeClick();
    EXPECT_EQ(store->PurchaseRequests(), std::vector<std::string>{"parlor.test.coins"});

    // Ticks until the purchase ends, but at most 60 times, so one that hangs fails at the
    // assertion below instead of looping on.
    for (int i = 0; i < 60 && !other.IsCompleted(); ++i) Tick();
    ASSERT_TRUE(other.IsCompletedSuccessfully());
    EXPECT_TRUE(Ready(*card)) << "the shop's state change brings the price back";
    EXPECT_EQ(card->GetViews().BuyButtonText.Get()->GetText(), "$1.99");
}

TEST_F(ShopProductWidgetTest, OnlyThePurchaseOfItsOwnProductIsReportedByTheCard) {
    ShopProductWidget* card = Card(Bundle);
    int succeeded = 0;
    engine::Connection connection = card->PurchaseSucceeded().Connect([&](ShopProductWidget& bought) {
        EXPECT_EQ(&bought, card);
        ++succeeded;
    });
    // The purchase is started on the shop directly, for a product other than the card's. It
    // succeeds, yet the card must stay silent.
    engine::Task<bool> other = shop->PurchaseProduct(Product(Coins100));
    Tick(5);
    ASSERT_TRUE(other.IsCompletedSuccessfully() && other.Result());
    EXPECT_EQ(succeeded, 0);

    card->GetViews().BuyButton.Get()->InvokeClick();
    Tick(5);
    EXPECT_EQ(succeeded, 1);
    // 100 coins from the first purchase and 500 from the bundle make 600, so the rewards of both
    // were granted once.
    EXPECT_EQ(Amount(C::Coins), 600);
    EXPECT_EQ(Amount(SerializableGuid(BoosterB)), 2);
}

TEST_F(ShopProductWidgetTest, AProductWithoutRewardsIsReportedAndItsCardShowsNoAmount) {
    ShopProductWidget* card = Card(Empty);
    ASSERT_NE(card, nullptr);
    // With no first reward the amount is empty text, not "0", and the missing rewards are reported
    // a single time.
    EXPECT_EQ(card->GetViews().FirstRewardAmount.Get()->GetText(), "");
    EXPECT_TRUE(card->ResourceWidgets().empty());
    EXPECT_EQ(Reports(ShopProductWidget::ProductWithoutRewardsTitle).size(), 1u);
}

}  // namespace parlor::shopproductwidgettest
