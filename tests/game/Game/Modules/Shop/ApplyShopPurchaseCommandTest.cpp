/*
 * Tests the command that completes a shop purchase. StartWith registers a product config and
 * starts the game; the command, bound to that product, first checks the purchase limit and whether
 * the rewards can be granted. Execute then adds the rewards to the inventory, appends an entry to
 * the shop history and saves both. The limit is worked out from that history, so each purchase
 * affects the next check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Shop/ApplyShopPurchaseCommand.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "support/MetaGameFixture.h"

namespace parlor::applyshoppurchasecommandtest {

using nlohmann::json;
using C = ResourceConfigConstants;

constexpr const char* ProductId = "5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e5e";

class ApplyShopPurchaseCommandTest : public test::MetaGameTest {
protected:
    void StartWith(int purchaseLimit, json rewards = nullptr) {
        // A test that passes no rewards gets the default pair of 500 coins and 2 boosters, the
        // amounts the first test expects.
        if (rewards.is_null())
            rewards = {{{"Config", C::Coins.ToString()}, {"Amount", 500}}, {{"Config", Booster}, {"Amount", 2}}};
        extraConfigs.push_back({"Product", ProductId, "ShopProductConfig",
                                {{"SkuId", "coins_500"}, {"PurchaseLimit", purchaseLimit}, {"Rewards", rewards}}});
        Start();
    }
    const ShopProductConfig& Product() { return *configService->GetConfig<ShopProductConfig>(Guid::Parse(ProductId)); }
    ApplyShopPurchaseCommand& Command() {
        return ApplyShopPurchaseCommandExtensions::GetApplyShopPurchaseCommand(Commands(), &Product());
    }
    // Refers to the live model's list, so a test can read what a purchase recorded or add entries
    // of its own.
    std::vector<GameShopPurchaseEntry>& History() { return Meta()->ShopModel.PurchasedProducts; }
};

TEST_F(ApplyShopPurchaseCommandTest, APurchaseGrantsTheProductsRewardsAndRecordsItInTheSave) {
    StartWith(0);
    ASSERT_EQ(RefusalNow(Command()), "");
    Command().Execute();

    EXPECT_EQ(Amount(C::Coins), 500);
    EXPECT_EQ(Amount(SerializableGuid(Booster)), 2);
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].ProductId, SerializableGuid(ProductId));
    EXPECT_EQ(History()[0].PurchaseTimeUtc, VTTimestamp(StartTime));
    EXPECT_EQ(History()[0].PurchaseAmount, 1);

    const json stored = Stored();
    ASSERT_EQ(stored["ShopModel"]["PurchasedProducts"].size(), 1u) << "the purchase is saved with its grant";
    EXPECT_EQ(stored["ShopModel"]["PurchasedProducts"][0]["PurchaseAmount"], 1);
    // Searches the inventory's whole text for the coin id, so the check does not depend on how the
    // inventory is laid out in the save.
    EXPECT_EQ(stored["InventoryModel"].dump().find(C::Coins.ToString()) != std::string::npos, true);
}

TEST_F(ApplyShopPurchaseCommandTest, ThePurchaseLimitCountsRecordedPurchasesAndBelowOneMeansNoLimit) {
    struct Case {
        const char* id;
        int limit;
        int allowed;  // purchases before the first refusal; -1: none refused within five
    };
    const std::vector<Case> cases = {{"6a6a6a6a6a6a6a6a6a6a6a6a6a6a6a6a", 1, 1},
                                     {"6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b", 3, 3},
                                     {"6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c6c", 0, -1},
                                     {"6d6d6d6d6d6d6d6d6d6d6d6d6d6d6d6d", -1, -1}};
    for (const Case& c : cases)
        extraConfigs.push_back({c.id, c.id, "ShopProductConfig",
                                {{"PurchaseLimit", c.limit}, {"Rewards", {{{"Config", C::Coins.ToString()}, {"Amount", 10}}}}}});
    // The extra products have to be listed before the start. The default product is registered too
    // but never bought, so it adds nothing to the history.
    StartWith(0);
    std::int32_t coins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit));
        const ShopProductConfig* product = configService->GetConfig<ShopProductConfig>(Guid::Parse(c.id));
        auto& command = ApplyShopPurchaseCommandExtensions::GetApplyShopPurchaseCommand(Commands(), product);
        int bought = 0;
        // The cap of five ends the loop for products without a limit; the others stop at their
        // first refusal.
        while (bought < 5 && RefusalNow(command).empty()) {
            command.Execute();
            ++bought;
        }
        // The balance carries over from product to product: 10, 40, 90 and then 140 coins.
        coins += 10 * bought;
        EXPECT_EQ(Amount(C::Coins), coins) << "a refused purchase grants nothing";
        if (c.allowed < 0) {
            EXPECT_EQ(bought, 5);
            continue;
        }
        EXPECT_EQ(bought, c.allowed);
        EXPECT_EQ(RefusalNow(command), "Reached purchase limit of " + std::to_string(c.limit));
    }
    // The products share one history, yet each limit counts only its own id: the second product
    // still allows three purchases although the first has already recorded one.
    EXPECT_EQ(History().size(), 1u + 3u + 5u + 5u);
}

TEST_F(ApplyShopPurchaseCommandTest, APurchaseRecordedUnderTheSameIdInAnOlderCatalogueCounts) {
    StartWith(1);
    GameShopPurchaseEntry older;
    older.ProductId = SerializableGuid(ProductId);
    older.PurchaseAmount = 7;  // entries are counted, amounts are not summed
    // The entry goes straight into the history without a purchase, which shows that the limit
    // depends on recorded ids and not on what the command itself has done.
    History().push_back(older);
    EXPECT_EQ(RefusalNow(Command()), "Reached purchase limit of 1");
}

// The coins could be granted, but the second reward's id has no matching resource, and that
// refuses the whole product. Checking before Execute prevents a purchase that delivers only part
// of its rewards.
TEST_F(ApplyShopPurchaseCommandTest, AProductWhoseRewardsCannotBeGrantedIsNeverSold) {
    StartWith(0, {{{"Config", C::Coins.ToString()}, {"Amount", 500}}, {{"Config", "0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d"}, {"Amount", 1}}});
    EXPECT_EQ(RefusalNow(Command()), "Resource with config: 0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d is invalid");
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Amount(C::Coins), 0);
}

}  // namespace parlor::applyshoppurchasecommandtest
