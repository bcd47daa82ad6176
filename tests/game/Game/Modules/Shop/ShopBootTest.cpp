/*
 * Drives the shop of a booted game from its service to the store and back to the player's
 * inventory and purchase history. SetUp runs to the main menu and takes the product list from the
 * layout config. The purchase tests start a task on the shop service and tick frames until it
 * completes or is seen to hang. Outcomes are read from places that must agree: resource amounts,
 * the recorded history, and the store's requests and finished transactions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Shop/GameShopService.h"
#include "Game/Modules/Shop/ShopPageLayoutConfig.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/StoreService/StoreService.h"
#include "support/BootSceneFixture.h"

namespace parlor::shopboottest {

using C = ResourceConfigConstants;

// The shipped game at its main menu, with its shop page and the store stand-in.
class ShopBootTest : public test::BootSceneTest {
protected:
    void SetUp() override {
        Build();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use layout
        // and index products without checking them again.
        ASSERT_LT(RunToMainMenu(), 5.0);
        layout = Find<ConfigService>().GetConfigSingleton<ShopPageLayoutConfig>();
        ASSERT_NE(layout, nullptr);
        products = layout->GetAllProducts();
        ASSERT_FALSE(products.empty());
    }
    GameShopService& Shop() { return Find<GameShopService>(); }
    StoreService& Store() { return Find<StoreService>(); }
    std::int32_t Amount(const SerializableGuid& id) { return ServiceLocator::Global().Get<InventoryDataProvider>().GetResourceAmount(id); }
    std::vector<GameShopPurchaseEntry> History() {
        return Find<IModelContainerService>().GetContainer<GameMetaModelContainer>()->ShopModel.PurchasedProducts;
    }
    // The purchase run to its end on the engine's frames.
    bool Buy(const ShopProductConfig& product) {
        // The task advances with the frames, so it gets at most ten ticks. One still open after
        // that fails the expectation and counts as not bought, and Result is read only once the
        // task has completed.
        engine::Task<bool> purchase = Shop().PurchaseProduct(product);
        for (int i = 0; i < 10 && !purchase.IsCompleted(); ++i) Tick();
        EXPECT_TRUE(purchase.IsCompleted());
        return purchase.IsCompleted() && purchase.Result();
    }

    ShopPageLayoutConfig* layout = nullptr;
    std::vector<ShopProductConfig*> products;
};

TEST_F(ShopBootTest, TheShippedShopPageListsItsProductsWithDollarPricesFromTheirCents) {
    std::vector<std::string> listed;
    for (const ShopProductConfig* product : products) listed.push_back(product->SkuId + " " + product->LocalizedPrice());
    EXPECT_EQ(listed, (std::vector<std::string>{"parlor.bundle.starter $2.99", "parlor.coins.500 $1.99",
                                                "parlor.coins.1200 $4.99", "parlor.coins.2500 $9.99"}));
    for (const ShopProductConfig* product : products) {
        EXPECT_FALSE(product->Rewards.IsEmpty()) << product->SkuId;
        EXPECT_TRUE(Shop().CanPresentOffer(*product)) << product->SkuId;
    }
}

TEST_F(ShopBootTest, ABoughtProductIsGrantedRecordedAndOnlyThenFinishedInTheStore) {
    const ShopProductConfig& starter = *products.front();
    ASSERT_EQ(starter.PurchaseLimit, 1);
    std::vector<std::string> purchased;
    // The handler runs while Buy is ticking, so the history check inside it proves the order: the
    // entry is already there when the signal fires.
    auto connection = Shop().ProductPurchased().Connect([&](const ShopProductConfig& p) {
        purchased.push_back(p.SkuId);
        EXPECT_EQ(History().size(), 1u) << "reported after it was recorded";
    });
    // Coins are compared with the balance at this point, so the test does not depend on what a new
    // player starts with.
    const std::int32_t coins = Amount(C::Coins);

    EXPECT_TRUE(Buy(starter));
    EXPECT_EQ(Amount(C::Coins), coins + 1000);
    EXPECT_EQ(Amount(C::Booster_Undo), 2);
    EXPECT_EQ(Amount(C::Booster_Shuffle), 2);
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].ProductId, SerializableGuid(starter.Id()));
    EXPECT_EQ(purchased, std::vector<std::string>{"parlor.bundle.starter"});
    EXPECT_EQ(Store().PurchaseRequests(), std::vector<std::string>{"parlor.bundle.starter"});
    EXPECT_EQ(Store().FinishedTransactions().size(), 1u);

    EXPECT_FALSE(Shop().CanPresentOffer(starter)) << "bought up to its limit";
    // The second attempt must complete with false, and the request count staying at 1 shows that
    // the limit is checked before the store is contacted.
    EXPECT_FALSE(Buy(starter));
    EXPECT_EQ(Store().PurchaseRequests().size(), 1u) << "the store is not asked for what cannot be applied";
    EXPECT_EQ(Amount(C::Coins), coins + 1000);
}

TEST_F(ShopBootTest, ACancelledOrFailedStorePurchaseGrantsNothingAndAPendingOneBlocksAnother) {
    const ShopProductConfig& coins500 = *products[1];
    const std::int32_t coins = Amount(C::Coins);
    for (StorePurchaseOutcome outcome : {StorePurchaseOutcome::Cancelled, StorePurchaseOutcome::Failed}) {
        Store().SetPurchaseAnswer(outcome, 0.0);
        EXPECT_FALSE(Buy(coins500));
    }
    Store().SetProductAvailable(coins500.SkuId, false);
    EXPECT_FALSE(Shop().CanPresentOffer(coins500)) << "not sold in the store";
    // Made available again so that the refusal further down can come from the open purchase and
    // not from a missing store product.
    Store().SetProductAvailable(coins500.SkuId, true);
    EXPECT_EQ(Amount(C::Coins), coins);
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(Store().FinishedTransactions().empty());

    // With std::nullopt where the earlier answers had 0.0, the store leaves the request open, and
    // the task is still incomplete after five ticks.
    Store().SetPurchaseAnswer(StorePurchaseOutcome::Purchased, std::nullopt);
    engine::Task<bool> pending = Shop().PurchaseProduct(coins500);
    Tick(5);
    EXPECT_TRUE(Shop().IsPurchasing());
    EXPECT_FALSE(Shop().CanPresentOffer(coins500));
    // A different product is used, so the refusal concerns the shop as a whole. Buy also demands
    // that this second task completes while the first stays open.
    EXPECT_FALSE(Buy(*products[2])) << "one purchase at a time";
    EXPECT_FALSE(pending.IsCompleted());
}

}  // namespace parlor::shopboottest
