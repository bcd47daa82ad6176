/*
 * Checks resource amounts at three levels: single entries, collections that merge them, and the
 * inventory model that stores them. It then checks how a resource's config reads its traits from
 * JSON. Expected collections are compared as vectors, so the order of entries counts as much as
 * their amounts. The config tests feed JSON through the same reading path that loads traits, and
 * look at both what was kept and which error or reason came back. Each test builds its own
 * objects, so the tests can run in any order.
 */
#include "Game/Modules/Inventory/ResourceCollection.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Modules/Inventory/CostResourceTrait.h"
#include "Game/Modules/Inventory/DurationResourceTrait.h"
#include "Game/Modules/Inventory/InventoryModel.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Inventory/UniqueResourceTrait.h"
#include "Utilities/Serialization/FieldJson.h"

namespace parlor {
namespace {

using nlohmann::json;
using C = ResourceConfigConstants;
// The two ends of the 32-bit amount range. The saturating sums below start one step inside them,
// so an unchecked 32-bit addition would overflow there, which is undefined for signed integers.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

ResourceData Coins(std::int32_t n) { return ResourceData(C::Coins, n); }
ResourceData Stars(std::int32_t n) { return ResourceData(C::Stars, n); }
ResourceData Token(std::int32_t n) { return ResourceData(C::PlayOnToken, n); }

TEST(ResourceCollection, AddSumAndDifferenceMergeByResourceInFirstSeenOrder) {
    struct Case {
        const char* name;
        ResourceCollection result;
        std::vector<ResourceData> expected;
    };
    // Takes the collection by value and returns the changed copy, so that Add, which changes its
    // object, can stand in a table row next to the operators.
    auto added = [](ResourceCollection c, ResourceData d) {
        c.Add(d);
        return c;
    };
    // A resource keeps the place where it was first seen and new ones go to the end: {Coins 10,
    // Stars 2} + {Coins 5, Token 1} gives Coins 15, Stars 2, Token 1. One found only on the right
    // of a minus counts from 0, so Stars becomes 0 - 1 = -1. In the product row 2^20 * 2^20 is
    // 2^40, far above Max. The lowest value has no positive counterpart in 32 bits, so its
    // negation stops at Max.
    const std::vector<Case> cases = {
        {"add to a held resource", added({Coins(3), Stars(1)}, Coins(5)), {Coins(8), Stars(1)}},
        {"add a new resource appends", added({Coins(3), Stars(1)}, Token(1)), {Coins(3), Stars(1), Token(1)}},
        {"sum", ResourceCollection{Coins(10), Stars(2)} + ResourceCollection{Coins(5), Token(1)}, {Coins(15), Stars(2), Token(1)}},
        {"difference", ResourceCollection{Coins(10)} - ResourceCollection{Coins(4), Stars(1)}, {Coins(6), Stars(-1)}},
        {"sum with an empty side", ResourceCollection{} + ResourceCollection{Coins(2)}, {Coins(2)}},
        {"difference from an empty side", ResourceCollection{} - ResourceCollection{Coins(2)}, {Coins(-2)}},
        {"negation", -ResourceCollection{Coins(2), Stars(-3)}, {Coins(-2), Stars(3)}},
        {"product", ResourceCollection{Coins(2), Stars(3)} * 4, {Coins(8), Stars(12)}},
        {"sums saturate high", added({Coins(Max - 1)}, Coins(5)), {Coins(Max)}},
        {"sums saturate low", ResourceCollection{Coins(Min + 1)} - ResourceCollection{Coins(5)}, {Coins(Min)}},
        {"products saturate", ResourceCollection{Coins(1 << 20)} * (1 << 20), {Coins(Max)}},
        {"negating the lowest saturates", -ResourceCollection{Coins(Min)}, {Coins(Max)}},
    };
    // Every row fails at this same line, so the name in the message is what tells the rows apart.
    for (const Case& c : cases) EXPECT_EQ(c.result.Resources(), c.expected) << c.name;
}

TEST(ResourceCollection, ASumIsANewCollectionSoChangingItLeavesBothOperandsAlone) {
    const ResourceCollection rewards{Coins(10)};
    const ResourceCollection empty;
    // Each of these has an empty side, the case where the result equals the other operand (or
    // could be taken from it unchanged). If the result shared storage with `rewards`, adding 90 or
    // writing 7 would show up there.
    for (ResourceCollection sum : {rewards + empty, empty + rewards, rewards - empty}) {
        sum.Add(Coins(90));
        sum[0].Amount = 7;
        EXPECT_EQ(rewards.Resources(), std::vector<ResourceData>{Coins(10)});
        EXPECT_TRUE(empty.IsEmpty());
    }
}

TEST(ResourceCollection, GetContainsAndSetOnPresentAndMissingResources) {
    ResourceCollection c{Coins(3), Stars(1)};
    EXPECT_EQ(c.Get(C::Stars), Stars(1));
    EXPECT_EQ(c.Get(C::PlayOnToken), Token(0)) << "a missing resource reads as a zero entry naming it";
    EXPECT_FALSE(c.Contains(C::PlayOnToken));
    // Set replaces where Add would sum: Coins goes from 3 to 40, not 43. A resource not yet held
    // is appended, which is why Token ends up third.
    c.Set(Coins(40));
    c.Set(Token(2));
    EXPECT_EQ(c.Resources(), (std::vector<ResourceData>{Coins(40), Stars(1), Token(2)}));
    // The collection holds three entries by now, so index 3 is the first one past the end. The
    // check has to stay after both Set calls.
    EXPECT_THROW(c[3], std::out_of_range);
}

TEST(ResourceData, MixingTwoResourcesIsAnErrorNamingBoth) {
    // EXPECT_THROW can't compare the message, so the error is caught by hand. FAIL() covers a sum
    // that returns normally, and an exception of another type would escape the catch and fail the
    // test too.
    try {
        (void)(Coins(1) + Stars(1));
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid addition between " + C::Coins.ToString() + " and " + C::Stars.ToString());
    }
    EXPECT_THROW((void)(Coins(1) - Stars(1)), std::out_of_range);
    EXPECT_EQ(Coins(3).ToString(), "Config: " + C::Coins.ToString() + ", Amount: 3");
    EXPECT_FALSE(ResourceData::Empty.HasConfig());
}

TEST(ResourceCollection, ReadsAndWritesAPlainArrayOfEntries) {
    // The id is spliced between raw string pieces, giving two entries of the same resource with 5
    // and 2. Reading must not go through the merging of Add, which would leave one entry of 7 and
    // make the written array differ from the one read.
    const json text = json::parse(R"([{"Config":")" + C::Coins.ToString() + R"(","Amount":5},{"Config":")" +
                                  C::Coins.ToString() + R"(","Amount":2}])");
    ResourceCollection read;
    FieldJson::Read(text, read);
    EXPECT_EQ(read.Count(), 2u) << "duplicates in a config are kept as they are";
    EXPECT_EQ(FieldJson::Write(read), text);
}

TEST(InventoryModel, AmountsNeverGoBelowZeroNorWrapPastTheTop) {
    struct Case {
        std::int32_t held;
        std::int32_t delta;
        std::int32_t stored;
    };
    // The sum is held between 0 and Max: 5 - 9 = -4 is stored as 0, and Max - 1 + 9 as Max. The
    // last row adds the lowest possible delta to an empty balance and still ends at 0.
    for (const Case& c : {Case{5, -3, 2}, Case{5, -9, 0}, Case{10, -10, 0}, Case{Max - 1, 9, Max}, Case{0, Min, 0}}) {
        InventoryModel model;
        // Written straight into the map, so the starting amount doesn't depend on the AddResource
        // call under test.
        model.Resources[C::Coins] = c.held;
        model.AddResource(Coins(c.delta));
        EXPECT_EQ(model.GetAmount(C::Coins), c.stored) << c.held << " + " << c.delta;
        EXPECT_TRUE(model.Resources.contains(C::Coins)) << "a spent resource keeps its entry";
    }
}

TEST(ResourceConfig, TraitsAreReadByTypeAndTheFirstOfAKindIsUsed) {
    ResourceConfig config;
    config.ReadJson(json::parse(R"({
        "Traits": [
            {"$type": "DurationResourceTrait", "DurationSeconds": 3600},
            {"$type": "CostResourceTrait", "AmountToPurchase": 3, "Costs": [{"Config": ")" +
                                C::Coins.ToString() + R"(", "Amount": 100}]},
            {"$type": "DurationResourceTrait", "DurationSeconds": 60},
            {"$type": "UniqueResourceTrait"}
        ],
        "Categories": ["8cbd2d65016bd4466a5e7aa5b8d6e513"]
    })"));
    ASSERT_NE(config.GetTrait<DurationResourceTrait>(), nullptr);
    EXPECT_EQ(config.GetTrait<DurationResourceTrait>()->DurationSeconds, 3600);
    // The pointer's type selects the kind of trait to look for. It is read again at the end of the
    // test, so `config` must stay alive and unchanged until then.
    const CostResourceTrait* cost = nullptr;
    ASSERT_TRUE(config.TryGetTrait(cost));
    EXPECT_EQ(cost->AmountToPurchase, 3);
    EXPECT_EQ(cost->Costs.Resources(), std::vector<ResourceData>{Coins(100)});
    EXPECT_TRUE(config.HasTrait<UniqueResourceTrait>());
    EXPECT_TRUE(config.IsInCategory(SerializableGuid("8cbd2d65016bd4466a5e7aa5b8d6e513")));
    EXPECT_FALSE(config.IsInCategory(SerializableGuid("bfde37bf8ad1e40b99fab020e62f8af4")));
    // A config that has read nothing belongs to no category.
    EXPECT_FALSE(ResourceConfig().IsInCategory(SerializableGuid("8cbd2d65016bd4466a5e7aa5b8d6e513")));

    // Written back with their types, so a copy reads the same.
    ResourceConfig again;
    again.ReadJson(json{{"Traits", FieldJson::Write(config.Traits)}});
    EXPECT_EQ(again.GetTrait<CostResourceTrait>()->Costs, cost->Costs);
}

// A price that takes coins for nothing, gives the resource away or would merge two lines into
// one saturated sum is refused at load: the resource is then not for sale.
TEST(ResourceConfig, APriceThatCannotSellIsRefusedAndTheResourceIsNotForSale) {
    const std::string coins = C::Coins.ToString();
    const std::string hearts = C::MinigameLife.ToString();
    struct Case {
        const char* name;
        json trait;
        // The exact reason for refusal, or an empty string for a price that is accepted. The check
        // below derives from it whether the trait should survive loading.
        const char* fault;
    };
    const json coin100 = {{"Config", coins}, {"Amount", 100}};
    const json top = {{"Config", coins}, {"Amount", std::numeric_limits<std::int32_t>::max()}};
    // The braces follow nlohmann's rules: a list of key and value pairs becomes an object, any
    // other list an array. A single cost therefore needs one more pair of braces to be an array
    // holding one object.
    const Case cases[] = {
        {"a sound price", {{"AmountToPurchase", 3}, {"Costs", {coin100, {{"Config", hearts}, {"Amount", 1}}}}}, ""},
        {"a purchase of nothing", {{"AmountToPurchase", 0}, {"Costs", {coin100}}}, "AmountToPurchase is 0; a purchase must grant something"},
        {"a purchase of less than nothing", {{"AmountToPurchase", -2}, {"Costs", {coin100}}},
         "AmountToPurchase is -2; a purchase must grant something"},
        {"no costs", {{"AmountToPurchase", 3}, {"Costs", json::array()}}, "it has no Costs; the resource would be free"},
        {"costs left out", {{"AmountToPurchase", 3}}, "it has no Costs; the resource would be free"},
        {"a cost of 0", {{"AmountToPurchase", 3}, {"Costs", {{{"Config", coins}, {"Amount", 0}}}}}, "a cost of 0; every cost must be above 0"},
        {"a negative cost", {{"AmountToPurchase", 3}, {"Costs", {{{"Config", coins}, {"Amount", -300}}}}}, "a cost of -300; every cost must be above 0"},
        {"two lines of one resource", {{"AmountToPurchase", 3}, {"Costs", {top, top}}},
         "two Costs lines name 49b19bdaf362b4cbd880f352a4c98d7d; each resource is paid once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json trait = c.trait;
        trait["$type"] = "CostResourceTrait";
        ResourceConfig config;
        config.ReadJson(json{{"Traits", {trait}}});
        // A refused price doesn't throw. Loading goes on and just leaves the trait out, unlike an
        // unknown trait type, which stops it.
        EXPECT_EQ(config.HasTrait<CostResourceTrait>(), std::string(c.fault).empty());
        // The config no longer has a refused trait to ask, so the same JSON is read into a
        // separate one to get the reason.
        CostResourceTrait read;
        FieldJson::ReadFields(trait, read);
        EXPECT_EQ(CostResourceTrait::Fault(read, trait), c.fault);
    }
}

TEST(ResourceConfig, AnUnknownTraitTypeAndOverridesOfTraitsAndTexts) {
    ResourceConfig config;
    // An unknown type name and an entry with no type at all both throw; neither is skipped.
    EXPECT_THROW(config.ReadJson(json::parse(R"({"Traits": [{"$type": "GlitterTrait"}]})")), FieldJsonError);
    EXPECT_THROW(config.ReadJson(json::parse(R"({"Traits": [{"DurationSeconds": 1}]})")), FieldJsonError);

    config.ApplyOverrides(json::parse(R"({
        "BoosterName": "Undo",
        "Traits": [{"$action": "add", "value": {"$type": "HiddenResourceTrait"}}],
        "IconRef": "0123456789abcdef0123456789abcdef"
    })"));
    EXPECT_EQ(config.BoosterName, "Undo");
    // The same config went through the two failed reads above, so a count of 1 also shows that
    // they left no trait behind.
    EXPECT_EQ(config.Traits.size(), 1u);
    EXPECT_EQ(config.IconRef.ToStringId(), "0123456789abcdef0123456789abcdef");
}

}  // namespace
}  // namespace parlor
