/*
 * Runs grants, spends and purchases as commands against a started meta game and checks the
 * balances, lives and refusal texts that result. Most amounts live in the saved inventory map,
 * where tests also write their starting balances directly. Lives and endless-life time are kept
 * apart from it and are read through the lives provider. Each test calls Start() before it touches
 * the model or runs a command. The last test plays random commands against a ledger of its own and
 * compares the two after each step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <unordered_map>
#include <random>
#include <string>
#include <vector>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryCheats.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Services/CrashlyticsService/CrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "support/MetaGameFixture.h"

namespace parlor {
namespace {

using namespace std::chrono_literals;
using C = ResourceConfigConstants;

class ResourceCommandsTest : public test::MetaGameTest {
protected:
    ResourceData R(const SerializableGuid& id, std::int32_t n) { return ResourceData(id, n); }
    // Time left in the endless-lives window, cut to whole seconds. With no window open it reads as
    // zero rather than as an empty optional.
    std::chrono::seconds InfiniteLeft() {
        return std::chrono::duration_cast<std::chrono::seconds>(Lives().GetTimeUntilInfiniteLivesEnd().value_or(0s));
    }
};

TEST_F(ResourceCommandsTest, EveryUnitOfAnEndlessLifeItemOrALifeIsApplied) {
    Start();
    ASSERT_TRUE(Grant({R(C::MinigameLifeEndless1h, 3)}));
    EXPECT_EQ(InfiniteLeft(), 3h) << "three one-hour items give three hours";
    EXPECT_FALSE(Meta()->InventoryModel.Resources.contains(C::MinigameLifeEndless1h)) << "time, not a stored amount";
    // The extra time is added to the end of the open window. Counted from now instead, 30 minutes
    // would vanish inside the three hours already granted.
    ASSERT_TRUE(Grant({R(C::MinigameLifeEndless30min, 1)}));
    EXPECT_EQ(InfiniteLeft(), 3h + 30min) << "an open window is extended";

    SetLivesStamp(1800.0 * 1 + 60);  // 1 of 5 lives
    // From 1 life, granting 2 gives 3. Granting 1000 more then stops at 5, and the surplus isn't
    // kept in the inventory either.
    ASSERT_TRUE(Grant({R(C::MinigameLife, 2)}));
    EXPECT_EQ(Lives().GetCurrentLives(), 3);
    ASSERT_TRUE(Grant({R(C::MinigameLife, 1000)}));
    EXPECT_EQ(Lives().GetCurrentLives(), 5) << "lives stop at the maximum";
    EXPECT_FALSE(Meta()->InventoryModel.Resources.contains(C::MinigameLife));
}

TEST_F(ResourceCommandsTest, AGrantRefusesAnInvalidEntryAsAWholeAndSkipsAUniqueResourceAlreadyHeld) {
    Start();
    const SerializableGuid unknown("0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f");
    // The valid coins come first on purpose: a grant that stored entries while still checking them
    // would have added 5 coins before reaching the unknown one. The balance check below would then
    // see 5 instead of 0.
    EXPECT_EQ(RefusalToGrant({R(C::Coins, 5), R(unknown, 1)}), "Resource with config: " + unknown.ToString() + " is invalid");
    EXPECT_EQ(RefusalToGrant({ResourceData::Empty}), "Resource with config: 00000000000000000000000000000000 is invalid");
    EXPECT_EQ(Amount(C::Coins), 0) << "nothing of a refused grant is stored";

    // An entry of 0 exists in the map without the avatar being held, so this tells a test on the
    // amount from one on the key.
    Meta()->InventoryModel.Resources[SerializableGuid(UniqueAvatar)] = 0;
    ASSERT_TRUE(Grant({R(UniqueAvatar, 1)}));
    EXPECT_EQ(Amount(UniqueAvatar), 1) << "held at 0 counts as not held";
    // Stays empty unless the callback runs. It is checked right after the call, so the command has
    // to report its result before returning.
    std::optional<ResourceCollection> changed;
    // The avatar is now held at 1, so just the coins should be granted. A skipped entry doesn't
    // refuse the rest, in contrast to the invalid one above.
    AddResourcesCommandExtensions::ExecuteAddResourcesCommand(
        Commands(), ResourceCollection{R(UniqueAvatar, 1), R(C::Coins, 4)}, ResourceChanged::Source::IapPurchase,
        std::optional<std::string>("order-1"),
        [&](const AddResourcesCommand::Result& result, const CommandContext&) { changed = result.ChangedResources; });
    EXPECT_EQ(Amount(UniqueAvatar), 1);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->Resources(), std::vector<ResourceData>{R(C::Coins, 4)}) << "the skipped entry leaves no trace";
}

TEST_F(ResourceCommandsTest, DeductingChecksEachResourceOnItsSummedAmount) {
    Start();
    Meta()->InventoryModel.Resources[C::Coins] = 10;
    // The player is told the resource's name, never its GUID.
    const std::string tooLittle = "Can't afford. To little Coins";
    struct Case {
        const char* name;
        ResourceCollection spend;
        std::string refusal;
    };
    // With 10 coins held, two entries of 6 would each pass alone, but together they need 12. The
    // last row asks for 4 + 6 = 10, exactly the balance, and is accepted.
    const std::vector<Case> cases = {
        {"two entries of one resource are summed", ResourceCollection(std::vector{R(C::Coins, 6), R(C::Coins, 6)}), tooLittle},
        {"an empty reference", {ResourceData::Empty}, "Can't deduct a resource without a config."},
        {"a zero amount", {R(C::Coins, 0)}, "Can't deduct an amount of 0 of Coins"},
        {"a negative amount would be a grant", {R(C::Coins, -50)}, "Can't deduct an amount of -50 of Coins"},
        {"more than held", {R(C::Coins, 11)}, tooLittle},
        {"more lives than there are", {R(C::MinigameLife, 6)}, "Can't afford. To little MinigameLife"},
        {"exactly what is held", ResourceCollection(std::vector{R(C::Coins, 4), R(C::Coins, 6)}), ""},
    };
    // Asking for a refusal spends nothing, not even in the accepted last row: the Deduct of 10
    // further down still finds the full balance.
    for (const Case& c : cases) EXPECT_EQ(RefusalToDeduct(c.spend), c.refusal) << c.name;
    EXPECT_FALSE(Service<CrashlyticsService>().Reports().empty()) << "an empty reference is reported";

    ASSERT_TRUE(Deduct({R(C::Coins, 10)}));
    EXPECT_EQ(Amount(C::Coins), 0);
    EXPECT_TRUE(Meta()->InventoryModel.Resources.contains(C::Coins)) << "spent to nothing keeps a 0 entry";
    EXPECT_EQ(Inventory().GetAllResources().Get(C::Coins), R(C::Coins, 0));
}

TEST_F(ResourceCommandsTest, SpendingLivesTakesThemOneByOne) {
    Start();
    // Lives start at the full 5, so 3 leaves 2, and a second spend of 3 is refused.
    ASSERT_TRUE(Deduct({R(C::MinigameLife, 3)}, ResourceChanged::Source::PlayOn));
    EXPECT_EQ(Lives().GetCurrentLives(), 2);
    EXPECT_EQ(RefusalToDeduct({R(C::MinigameLife, 3)}), "Can't afford. To little MinigameLife");
}

TEST_F(ResourceCommandsTest, APurchasePaysEachEntrysPriceOnce) {
    Start();
    Meta()->InventoryModel.Resources[C::Coins] = 250;
    // The price belongs to the entry, whatever its amount: 250 - 100 leaves 150, and all 3
    // boosters are granted.
    ASSERT_TRUE(Purchase({R(Booster, 3)}));
    EXPECT_EQ(Amount(C::Coins), 150) << "100 coins for the entry, not 300";
    EXPECT_EQ(Amount(Booster), 3);

    // The booster could be paid for, but Stars has no price, and that refuses the purchase as a
    // whole.
    EXPECT_EQ(RefusalToPurchase({R(Booster, 1), R(C::Stars, 1)}), "Can't buy resource without costs (Stars)");
    // Two entries need 200 of the 150 coins left. A single one passes next and leaves 50, too
    // little for another.
    EXPECT_EQ(RefusalToPurchase({R(Booster, 1), R(Booster, 1)}), "Can't afford. To little Coins")
        << "two entries cost twice";
    ASSERT_TRUE(Purchase({R(Booster, 1)}));
    EXPECT_EQ(RefusalToPurchase({R(Booster, 1)}), "Can't afford. To little Coins");
    EXPECT_EQ(Amount(C::Coins), 50);
}

TEST_F(ResourceCommandsTest, AllResourcesSkipAnUnknownSavedKindAndListLivesLastUnlessThereAreNone) {
    Start();
    const SerializableGuid gone("0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e");
    Meta()->InventoryModel.Resources[gone] = 4;
    Meta()->InventoryModel.Resources[C::Coins] = 7;
    // Lives come from the lives provider, so the listing must show 5 here and not this 99.
    Meta()->InventoryModel.Resources[C::MinigameLife] = 99;  // never read
    auto all = Inventory().GetAllResources();
    EXPECT_EQ(all.Resources().back(), R(C::MinigameLife, 5));
    EXPECT_EQ(all.Get(C::Coins), R(C::Coins, 7));
    EXPECT_FALSE(all.Contains(gone));
    EXPECT_EQ(Meta()->InventoryModel.Resources.at(gone), 4) << "the save keeps it";
    bool reported = false;
    // Searches through the reports for the right title and id, so other reports and their order
    // don't matter.
    for (const auto& r : Service<CrashlyticsService>().Reports())
        reported = reported || (r.Title == "InvalidResourceConfig" && r.Text.find(gone.ToString()) != std::string::npos);
    EXPECT_TRUE(reported);

    // With no lives left, the listing drops the entry, while asking for the resource by id still
    // gives one with amount 0. Callers of the two must expect different results.
    SetLivesStamp(0);
    EXPECT_FALSE(Inventory().GetAllResources().Contains(C::MinigameLife));
    EXPECT_EQ(Inventory().GetResource(C::MinigameLife), R(C::MinigameLife, 0));
}

TEST_F(ResourceCommandsTest, TheCoinCheatGrantsTenThousand) {
    Start();
    InventoryCheats(ServiceLocator::Global()).Add10000Coins();
    EXPECT_EQ(Amount(C::Coins), 10000);
}

// Random grants, spends and purchases over a seeded generator: no amount ever goes negative, and
// every unit is accounted for (held = granted - spent, coins also paying 100 per purchase).
TEST_F(ResourceCommandsTest, RandomSequencesNeverGoNegativeAndAccountForEveryUnit) {
    Start();
    // The fixed seed makes a failing step repeatable on the same standard library. The
    // distributions may give other values on another one, so a step number doesn't carry over
    // between platforms.
    std::mt19937 random(20261227);
    const std::vector<SerializableGuid> kinds{C::Coins, C::Stars, C::PlayOnToken, SerializableGuid(Booster)};
    // The ledger the inventory is compared with. operator[] creates a missing kind at 0, which
    // matches a resource that was never granted.
    std::unordered_map<SerializableGuid, std::int64_t> expected;
    auto pick = [&] { return kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(random)]; };
    // The range starts below zero so that some spends contain an amount that must be refused.
    auto amount = [&] { return std::uniform_int_distribution<std::int32_t>(-5, 400)(random); };
    for (int step = 0; step < 400; ++step) {
        const int action = std::uniform_int_distribution<int>(0, 2)(random);
        ResourceCollection entries;
        // Add merges repeated picks, so each kind appears at most once in `entries`. The per-entry
        // comparison with the ledger in the spend branch relies on that.
        for (int i = std::uniform_int_distribution<int>(1, 3)(random); i > 0; --i) entries.Add(ResourceData(pick(), amount()));
        if (action == 0) {
            ResourceCollection positive;
            for (const ResourceData& e : entries)
                if (e.Amount > 0) positive.Add(e);
            // Nothing was changed in this step, so skipping the checks below loses nothing.
            if (positive.IsEmpty()) continue;
            ASSERT_TRUE(Grant(positive));
            for (const ResourceData& e : positive) expected[e.ResourceId()] += e.Amount;
        } else if (action == 1) {
            bool affordable = true;
            // One entry that is zero, negative or too large makes the whole spend unaffordable.
            // The ledger is then left alone, which also checks that a refused spend takes nothing.
            for (const ResourceData& e : entries) affordable = affordable && e.Amount > 0 && expected[e.ResourceId()] >= e.Amount;
            EXPECT_EQ(Deduct(entries), affordable) << "step " << step;
            if (affordable)
                for (const ResourceData& e : entries) expected[e.ResourceId()] -= e.Amount;
        } else {
            // The count changes what is granted but not the cost, which stays at 100 coins for the
            // one entry.
            const std::int32_t count = std::uniform_int_distribution<std::int32_t>(1, 5)(random);
            const bool affordable = expected[C::Coins] >= 100;
            EXPECT_EQ(Purchase({ResourceData(Booster, count)}), affordable) << "step " << step;
            if (affordable) {
                expected[C::Coins] -= 100;
                expected[SerializableGuid(Booster)] += count;
            }
        }
        // These assertions stop the test at the first step that goes wrong; after it, the ledger
        // and the inventory would disagree at every later step as well.
        for (const auto& [id, amount] : Meta()->InventoryModel.Resources) ASSERT_GE(amount, 0) << "step " << step;
        for (const SerializableGuid& id : kinds) ASSERT_EQ(Amount(id), expected[id]) << "step " << step;
    }
}

}  // namespace
}  // namespace parlor
