/*
 * Checks how the container of the player's saved progress is written to and read from JSON. One
 * test fixes the names and order of its members, one sends filled models through a write, a read
 * and a second write, and one feeds in broken entries and compares the exact error text. The
 * expected JSON is spelled out in full, so a change in the saved format shows up here.
 */
#include "Game/Containers/GameMetaModelContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace parlor::gamemetacontainertest {

using nlohmann::json;

// A visitor for Fields that keeps only the names. The values are taken by reference, whatever
// their type, and left alone.
struct NameRecorder {
    std::vector<std::string> names;
    template <class F>
    void operator()(std::string_view name, F&) {
        names.emplace_back(name);
    }
};

// The first three entries are plain values or lists; from index 3 on each entry is a model saved
// as a JSON object.
const std::vector<std::string> MemberOrder = {
    "SaveTimestamp",  "IsSaveGameFrozen", "AppliedMigrations",     "PersonalEventsModel", "LevelProgressionModel",
    "InventoryModel", "LivesModel",       "DailyLoginModel",       "PlayOnModel",         "BoosterModel",
    "RateUsModel",    "AdsRewardModel",   "TutorialModel",         "ShopModel",           "SeedColorVariantModel",
    "PlayerProfileModel", "RedDotModel",
};

TEST(GameMetaModelContainerTest, HoldsItsMembersInTheSavesOrderEachAsAnObject) {
    GameMetaModelContainer meta;
    NameRecorder recorder;
    meta.Fields(recorder);
    // The order can be checked only through the visitor, because nlohmann::json keeps object keys
    // sorted by name.
    EXPECT_EQ(recorder.names, MemberOrder);

    json written;
    meta.ToJson(written);
    EXPECT_EQ(written.size(), MemberOrder.size());
    // Starts at 3 to skip the timestamp, the frozen flag and the migration list, which are not
    // model objects.
    for (std::size_t i = 3; i < MemberOrder.size(); ++i) EXPECT_TRUE(written[MemberOrder[i]].is_object()) << MemberOrder[i];
    EXPECT_EQ(written["AppliedMigrations"], json::array());
    EXPECT_EQ(written["IsSaveGameFrozen"], false);
    EXPECT_TRUE(meta.RegisterToContext());
}

TEST(GameMetaModelContainerTest, TheNewerModelsRoundTripAndAnOlderSaveWithoutThemReads) {
    GameMetaModelContainer meta;
    // Two different ids, so that a mix-up between a booster key and a resource in a set would show
    // in the JSON.
    const Guid booster = Guid::Parse("dddddddd000000000000000000000001");
    const Guid resource = Guid::Parse("dddddddd000000000000000000000002");
    meta.PlayOnModel.PlayOnsUsedInCurrentLevel = 2;
    meta.BoosterModel.BoosterUsageDict[SerializableGuid(booster)] = 3;
    meta.BoosterModel.FreeBoosterUsageDict[MiniGameType::ColumnSortExt] = {resource};
    meta.RateUsModel = {};
    meta.RateUsModel.HasBeenShown = true;
    meta.RateUsModel.ShowCount = 4;
    meta.AdsRewardModel.RewardedAdSlots.push_back({AdRewardSlotId::WinScreenIncreaseReward, ResourceCollection{}});
    GameShopPurchaseEntry purchase;
    purchase.ProductId = SerializableGuid(booster);
    purchase.PurchaseTimeUtc = VTTimestamp(638000000000000000);
    meta.ShopModel.PurchasedProducts.push_back(purchase);
    meta.SeedColorVariantModel.LastVariantLevelId = SerializableGuid(resource);
    meta.SeedColorVariantModel.LastVariantMapping = {2, 0, 1};
    meta.SeedColorVariantModel.LastVariantAttemptNumber = 2;
    meta.RedDotModel.Entries = {"mastery", "shop"};

    json written;
    meta.ToJson(written);
    // Dictionary keys are written as plain text, the GUID as 32 digits and the game type by its
    // name.
    EXPECT_EQ(written["BoosterModel"], json::parse(R"({"BoosterUsageDict": {"dddddddd000000000000000000000001": 3},
        "FreeBoosterUsageDict": {"ColumnSortExt": ["dddddddd000000000000000000000002"]}})"));
    // As a value the slot is written as its number, 1, unlike the game type above that is written
    // by name.
    EXPECT_EQ(written["AdsRewardModel"], json::parse(R"({"RewardedAdSlots": [{"SlotId": 1, "Rewards": []}]})"));
    // PurchaseAmount is not set in this test, so the 1 is its default. A GUID held as a value is
    // wrapped in an object, unlike a GUID used as a key.
    EXPECT_EQ(written["ShopModel"], json::parse(R"({"PurchasedProducts": [{"ProductId": {"serializedString":
        "dddddddd000000000000000000000001"}, "PurchaseTimeUtc": {"ticks_since_epoch": 638000000000000000}, "PurchaseAmount": 1}]})"));

    GameMetaModelContainer read;
    read.FromJson(written);
    json again;
    read.ToJson(again);
    // Comparing the two JSON values covers each written field at once. The checks that follow look
    // at the objects themselves, which this comparison cannot see into.
    EXPECT_EQ(again, written);
    EXPECT_EQ(read.BoosterModel.FreeBoosterUsageDict.at(MiniGameType::ColumnSortExt).count(resource), 1u);
    EXPECT_EQ(read.ShopModel.PurchasedProducts.at(0).PurchaseAmount, 1);

    GameMetaModelContainer older;
    // Most members are absent here, and reading must leave them at their defaults instead of
    // failing.
    older.FromJson(json::parse(R"({"SaveTimestamp": {"ticks_since_epoch": 5}, "AppliedMigrations": ["First"]})"));
    EXPECT_EQ(older.AppliedMigrations, std::vector<std::string>{"First"});
    EXPECT_TRUE(older.BoosterModel.BoosterUsageDict.empty());
    EXPECT_TRUE(older.RedDotModel.Entries.empty());
}

TEST(GameMetaModelContainerTest, ABadBoosterOrAdSlotEntryFailsTheReadNamingIt) {
    // Each message begins with the path to the fault. A bad key is quoted after the dictionary's
    // path, while a bad value has its key or its index, such as [0], as part of the path.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"BoosterModel": {"BoosterUsageDict": {"nope": 1}}})", "BoosterModel.BoosterUsageDict: \"nope\" is not a 32-digit GUID"},
        {R"({"BoosterModel": {"BoosterUsageDict": {"dddddddd000000000000000000000001": "1"}}})",
         "BoosterModel.BoosterUsageDict.dddddddd000000000000000000000001: expected a whole number, got a string"},
        {R"({"BoosterModel": {"FreeBoosterUsageDict": {"Chess": []}}})", "BoosterModel.FreeBoosterUsageDict: \"Chess\" is not a MiniGameType"},
        {R"({"BoosterModel": {"FreeBoosterUsageDict": {"LiquidSort": [7]}}})",
         "BoosterModel.FreeBoosterUsageDict.LiquidSort[0]: expected a string, got a whole number"},
        {R"({"AdsRewardModel": {"RewardedAdSlots": [{"SlotId": 2}]}})", "AdsRewardModel.RewardedAdSlots[0].SlotId: 2 is not an AdRewardSlotId"},
    };
    for (const auto& [text, message] : cases) {
        GameMetaModelContainer meta;
        try {
            meta.FromJson(json::parse(text));
            // Reached only when the bad entry was accepted; otherwise FromJson has thrown and
            // control is in the handler.
            ADD_FAILURE() << text;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

}  // namespace parlor::gamemetacontainertest
