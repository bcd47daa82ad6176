/*
 * Checks how a triple-match level is read from JSON and written back: defaults for absent members,
 * kinds and categories given as numbers or names, and the round trip of a whole file. Small cases
 * are built in place and go straight through Read, while the last test takes the fixture file
 * through the reader that the game registers for this type of level.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Core/GameLevelTypes.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Services/JsonConfigService/LevelTypeMap.h"
#include "Utilities/Serialization/FieldJsonError.h"
#include "support/TestPaths.h"

namespace parlor::triplematch {
namespace {

using json = nlohmann::json;

// Reads into a fresh record, so a member the JSON leaves out shows its default and not a value
// from an earlier case.
TRMLevelData Read(const json& file) {
    TRMLevelData level;
    level.ReadJson(file);
    return level;
}

// If the file cannot be opened, the parser meets empty input and throws, which fails the test that
// called it.
json FixtureFile() {
    std::ifstream in(std::string(PARLOR_TEST_FIXTURES) + "/Levels/TripleMatch/TripleMatch_7e1a0000-0000-4000-8000-000000000001.json");
    return json::parse(in);
}

TEST(TRMLevelDataTest, AbsentMembersKeepTheirDefaultsAndTheTimeLimitDecidesATimedLevel) {
    const TRMLevelData empty = Read(json::object());
    EXPECT_EQ(empty.TimeLimit, 120) << "no \"time_limit\": a timed level of 120 s";
    EXPECT_EQ(empty.Minigame(), MiniGameType::TripleMatch);
    EXPECT_EQ(empty.TotalItemCount, 0);
    EXPECT_EQ(empty.LayerDepth, 0);
    EXPECT_EQ(empty.Categories, TRMItemCategory::None);
    EXPECT_TRUE(empty.ItemDtos.empty());
    EXPECT_TRUE(empty.ObjectiveDtos.empty());

    // An explicit 0 is kept and not replaced by the default of 120.
    EXPECT_EQ(Read({{"time_limit", 0}}).TimeLimit, 0);
    const TRMLevelData nulls = Read({{"items", nullptr}, {"objectives", nullptr}});
    EXPECT_TRUE(nulls.ItemDtos.empty()) << "a list written as null is an empty pile";
    EXPECT_TRUE(nulls.ObjectiveDtos.empty());
}

// Names count from 1 and numbers from 0, so "Item42" and 41 mean the same kind.
TEST(TRMLevelDataTest, KindsAndCategoriesReadAsNumbersOrNames) {
    struct KindCase {
        json value;
        int expected;
    };
    for (const KindCase& c : {KindCase{"Item1", 0}, KindCase{"Item326", 325}, KindCase{0, 0}, KindCase{325, 325}, KindCase{"Item42", 41}}) {
        // The inner braces make a list holding one objective object; with one pair fewer the value
        // would be the object itself.
        const TRMLevelData level = Read({{"objectives", {{{"item_type", c.value}, {"count", 3}}}}});
        ASSERT_EQ(level.ObjectiveDtos.size(), 1u) << c.value;
        EXPECT_EQ(static_cast<int>(level.ObjectiveDtos[0].ItemType), c.expected) << c.value;
    }
    EXPECT_EQ(TRMGameItemTypeName(static_cast<TRMGameItemType>(325)), "Item326");
    // 0 and 327 lie just outside the range of 1 to 326. The others break the spelling: a small
    // letter, a leading zero, no number, and a trailing character.
    for (const char* bad : {"Item0", "Item327", "item1", "Item01", "Item", "Item1x"})
        EXPECT_THROW(Read({{"items", {{{"item_type", bad}}}}}), FieldJsonError) << bad;

    struct CategoryCase {
        json value;
        int expected;
    };
    // Names are combined as bit flags: 65 is 64 + 1 and 24 is 16 + 8. The space after the comma is
    // optional.
    for (const CategoryCase& c : {CategoryCase{65, 65}, CategoryCase{"Food, KelmoraBrand", 65}, CategoryCase{"Instruments", 128},
                                  CategoryCase{"Toys,Nature", 24}, CategoryCase{0, 0}}) {
        EXPECT_EQ(static_cast<int>(Read({{"categories", c.value}}).Categories), c.expected) << c.value;
    }
    const TRMItemCategory both = Read({{"categories", 65}}).Categories;
    EXPECT_TRUE(HasCategory(both, TRMItemCategory::Food));
    EXPECT_TRUE(HasCategory(both, TRMItemCategory::KelmoraBrand));
    EXPECT_FALSE(HasCategory(both, TRMItemCategory::SportingGoods));
    EXPECT_EQ(TRMItemCategoryText(both), "Food, KelmoraBrand");
    // One unknown name rejects the whole text, even though "Food" alone is valid.
    EXPECT_THROW(Read({{"categories", "Food, Cars"}}), FieldJsonError);
}

// Goes from file to record to JSON and back to a second record, so a member lost or changed on the
// way shows up as a difference.
TEST(TRMLevelDataTest, TheGameReadsALevelFileIntoItsRecordAndWritesItBack) {
    LevelTypeMap types;
    GameLevelTypes::RegisterAll(types);
    const LevelTypeMap::Entry* entry = types.Find(MiniGameType::TripleMatch);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->Read) << "triple-match levels are readable";
    // The registered reader returns a more general level type; the cast gives null if it built
    // another kind of record, which the next line catches.
    const auto read = std::dynamic_pointer_cast<TRMLevelData>(entry->Read(FixtureFile()));
    ASSERT_NE(read, nullptr);
    const TRMLevelData& level = *read;
    EXPECT_EQ(level.LevelName(), "Triple fixture");
    EXPECT_EQ(level.LevelGuid(), Guid::Parse("7e1a0000-0000-4000-8000-000000000001"));
    EXPECT_EQ(level.TimeLimit, 90);
    EXPECT_EQ(level.DistinctTypes, 4);
    EXPECT_EQ(level.TripletSpread, 6);
    EXPECT_EQ(level.Categories, TRMItemCategory::Food | TRMItemCategory::KelmoraBrand);
    ASSERT_EQ(level.ItemDtos.size(), 15u);
    EXPECT_EQ(level.ItemDtos[3].ItemType, TRMGameItemType::Item326);
    EXPECT_EQ(level.ItemDtos[1].Layer, 1);
    EXPECT_EQ(level.ItemDtos[1].Position, (TRMVector3{-0.35f, 0.1f, 0.26f})) << "positions are taken as they stand";
    EXPECT_EQ(level.ItemDtos[1].Position.ToVector3(), (engine::Vector3{-0.35f, 0.1f, 0.26f}));
    ASSERT_EQ(level.ObjectiveDtos.size(), 2u);
    EXPECT_EQ(level.ObjectiveDtos[0].ItemType, TRMGameItemType::Item1);
    EXPECT_EQ(static_cast<int>(level.ObjectiveDtos[1].ItemType), 1) << "\"Item2\"";
    EXPECT_EQ(level.ObjectiveDtos[1].Count, 3);

    json written;
    level.WriteJson(written);
    EXPECT_EQ(written["mini_game_type"], "triple_match");
    EXPECT_EQ(written["categories"], 65) << "enumerations are written as numbers";
    // "Item326" in the record is written as 325, its number counted from 0.
    EXPECT_EQ(written["items"][3]["item_type"], 325);
    const TRMLevelData again = Read(written);
    EXPECT_EQ(again.TimeLimit, 90);
    EXPECT_EQ(again.ItemDtos.size(), 15u);
    // Exact equality holds because the JSON value is read back directly, without passing through
    // text that could round the coordinates.
    EXPECT_EQ(again.ItemDtos[14].Position, level.ItemDtos[14].Position);
    EXPECT_EQ(again.ObjectiveDtos[0].Count, 6);
}

}  // namespace
}  // namespace parlor::triplematch
