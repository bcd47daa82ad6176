/*
 * Checks the column-sort level record: how it is read from JSON, written back, copied, and
 * produced from a level asset. Reading fills defaults for absent members, accepts enum values as
 * numbers or names, and reports a value that does not fit with the path of its field. The rods
 * that come out are often turned into RodDataModel, which drops empty slots, so slot counts and
 * piece counts are checked separately. The last tests cover the catalogue that hands out records
 * and the names used for analytics.
 */
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Game/Minigames/ColumnSort/ColumnSortExtensions.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelsScriptable.h"
#include "Game/Minigames/ColumnSort/RodDataModel.h"
#include "Utilities/Serialization/FieldJsonError.h"
#include "support/RodNotation.h"

namespace parlor::columnsort {
namespace {

using nlohmann::json;
using test::RodNotation;

// Reads into a default-built record, so whatever the JSON leaves out keeps the value the record
// gives it. A FieldJsonError passes through to the caller, which the refusal test relies on.
ColumnSortLevelData Read(const json& file) {
    ColumnSortLevelData level;
    level.ReadJson(file);
    return level;
}

TEST(ColumnSortLevelDataTest, AFileWithOnlyTheBaseMembersIsThreeEmptyRodsOfFour) {
    const auto level = Read({{"level_name", "Base only"}, {"uuid", "11111111-2222-3333-4444-555555555501"}, {"seed", 9}});
    EXPECT_EQ(level.LevelName(), "Base only");
    EXPECT_EQ(level.Seed(), 9);
    EXPECT_EQ(level.Minigame(), MiniGameType::ColumnSort);
    ASSERT_EQ(level.Rods.size(), 3u);
    for (const RodData& rod : level.Rods) {
        EXPECT_EQ(rod.Type, RodType::Normal);
        EXPECT_EQ(rod.Capacity(), 4);
        EXPECT_EQ(RodDataModel(rod).Count(), 0);
    }
    // A missing "random_colors" gives a list that is present but empty, while an explicit null
    // gives no list at all. The two states must stay distinct.
    ASSERT_TRUE(level.RandomColors.has_value());
    EXPECT_TRUE(level.RandomColors->empty());
    EXPECT_EQ(level.CoverUcc, 0);
    EXPECT_EQ(level.LayoutId, "");
}

TEST(ColumnSortLevelDataTest, ReadsRodsWithNumbersOrNamesAndKeepsUnlistedValues) {
    const auto level = Read(json::parse(R"({
        "rods": [
            {"type": 0, "cover_data": {"id": 0, "color": 0}, "items": [
                {"type": 2, "item_data": {"id": 0, "color": 3}}, {"type": 1, "item_data": {"id": 0, "color": 6}},
                {"type": 1, "item_data": {"id": 0, "color": 6}}, {"type": 0, "item_data": {"id": 0, "color": 0}}]},
            {"type": "Covered", "cover_data": {"id": "Donut", "color": "Random"}, "items": [
                {"type": "HiddenItem", "item_data": {"id": 0, "color": "LightBlue"}}, {"type": "Empty"},
                {"type": "Item", "item_data": {"color": 40}}, {"type": 0}, {"type": 0}]}
        ],
        "random_colors": ["Red", 7, -1], "cover_ucc": 2, "layout_id": "wide"})"));
    ASSERT_EQ(level.Rods.size(), 2u);
    // Items are listed from the bottom up. The hidden piece (type 2) comes first as a capital
    // letter, two visible pieces follow as "rr", and the type 0 slot is the dot.
    EXPECT_EQ(RodNotation::Describe(RodDataModel(level.Rods[0])), "Orr.");
    EXPECT_EQ(level.Rods[1].Type, RodType::Covered);
    EXPECT_EQ(level.Rods[1].CoverData(), (RodItemData{RodItem::Donut, RodItemColor::Random}));
    // Capacity counts all five listed slots, including the Empty one between the two pieces,
    // whereas Count below sees only the 2 pieces.
    EXPECT_EQ(level.Rods[1].Capacity(), 5);
    // An Empty slot holds nothing wherever it stands: the two pieces lie directly on each other.
    const RodDataModel rod(level.Rods[1]);
    ASSERT_EQ(rod.Count(), 2);
    EXPECT_EQ(rod.Items()[0], (RodElement{RodElementType::HiddenItem, {RodItem::Donut, RodItemColor::LightBlue}}));
    // Colour number 40 is kept as it stands rather than refused or replaced; only an unknown name
    // is an error. This piece also leaves out "id" and still compares as an ordinary item.
    EXPECT_EQ(rod.Items()[1].ItemData.Color, static_cast<RodItemColor>(40));
    // Names and numbers may be mixed in one list: 7 reads as White and -1 as Random.
    EXPECT_EQ(level.RandomColors, (std::vector{RodItemColor::Red, RodItemColor::White, RodItemColor::Random}));
    EXPECT_EQ(level.CoverUcc, 2);
    EXPECT_EQ(level.LayoutId, "wide");

    EXPECT_FALSE(Read({{"random_colors", nullptr}}).RandomColors.has_value());
}

TEST(ColumnSortLevelDataTest, RefusesJsonThatDoesNotFitWithThePathOfTheField) {
    // Each case pairs a document with the path expected in the error. Array positions appear as
    // [0], and a wrong type counts as much as an unknown name: 1.5 is no enum number, an object is
    // no rod list, and the text "2" is no integer.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"rods": [{"items": [{"type": "Box"}]}]})", "rods[0].items[0].type"},
        {R"({"rods": [{"type": 1.5}]})", "rods[0].type"},
        {R"({"rods": [{"cover_data": {"color": "Scarlet"}}]})", "rods[0].cover_data.color"},
        {R"({"rods": {}})", "rods"},
        {R"({"cover_ucc": "2"})", "cover_ucc"},
    };
    for (const auto& [text, path] : cases) {
        try {
            Read(json::parse(text));
            // Reached only when Read accepts the document, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << text;
        } catch (const FieldJsonError& e) {
            EXPECT_EQ(e.Path(), path) << text << ": " << e.what();
        }
    }
}

TEST(ColumnSortLevelDataTest, WritesWhatItReadsAndCopiesIndependently) {
    auto source = Read(json::parse(R"({"level_name": "Round trip", "uuid": "11111111-2222-3333-4444-555555555501", "seed": -5,
        "rods": [{"type": 1, "cover_data": {"id": 0, "color": -1}, "items": [{"type": 2, "item_data": {"id": 0, "color": 6}},
                 {"type": 0, "item_data": {"id": 0, "color": 0}}]}],
        "random_colors": null, "cover_ucc": 3, "layout_id": "tall"})"));
    // Set by hand after reading so that CopyFrom can be seen to carry it over; the record reread
    // from JSON is not checked for it.
    source.SetServedLayoutCount(2);
    json written;
    source.WriteJson(written);
    // Enum values are written as numbers, so Random goes out as -1 and not as its name.
    EXPECT_EQ(written["rods"][0]["cover_data"]["color"], -1);
    EXPECT_TRUE(written["random_colors"].is_null());
    const auto reread = Read(written);
    EXPECT_EQ(reread.Rods, source.Rods);
    EXPECT_EQ(reread.RandomColors, source.RandomColors);
    EXPECT_EQ(reread.CoverUcc, 3);
    EXPECT_EQ(reread.LayoutId, "tall");
    EXPECT_EQ(reread.Seed(), -5);

    // The copy starts with a GUID of its own, and CopyFrom must take over the content without
    // replacing that GUID.
    ColumnSortLevelData copy(Guid::Parse("11111111-2222-3333-4444-555555555502"));
    copy.CopyFrom(source);
    EXPECT_EQ(copy.Rods, source.Rods);
    EXPECT_FALSE(copy.RandomColors.has_value());
    EXPECT_EQ(copy.Seed(), -5);
    EXPECT_EQ(copy.CoverUcc, 3);
    EXPECT_EQ(copy.LayoutId, "tall");
    EXPECT_EQ(copy.ServedLayoutCount(), 2);
    EXPECT_EQ(copy.LevelGuid(), Guid::Parse("11111111-2222-3333-4444-555555555502")) << "the copy keeps its own identity";
    // Slot 1 is Empty in the source. Filling it in the copy must leave the source Empty, which
    // fails if the two records share their rod storage.
    copy.Rods[0].Items[1] = {RodElementType::Item, {RodItem::Donut, RodItemColor::Blue}};
    EXPECT_EQ(source.Rods[0].Items[1].ElementType, RodElementType::Empty);
}

TEST(ColumnSortLevelDataTest, ALevelAssetGivesANewRecordOfItsRodsAndLayout) {
    ColumnSortLevelsScriptable catalogue({std::make_shared<ColumnSortLevelScriptable>("L1", "file-1", RodNotation::Rods({"rr..", "F:b."}),
                                                                                      "wide")});
    EXPECT_EQ(catalogue.GameType(), MiniGameType::ColumnSort);
    const ColumnSortLevelScriptable* asset = catalogue.TryGetLevelScriptable("L1");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->RodsCount(), 2);

    std::shared_ptr<IMiniGameLevelData> first, second;
    ASSERT_TRUE(catalogue.TryGetLevel("L1", first));
    ASSERT_TRUE(catalogue.TryGetLevel("L1", second));
    // Casting to a reference throws if the catalogue returns another record type, so the test
    // fails here instead of reading a null pointer.
    const auto& level = dynamic_cast<const ColumnSortLevelData&>(*first);
    EXPECT_EQ(level.Rods, asset->Rods());
    EXPECT_EQ(level.LayoutId, "wide");
    EXPECT_EQ(level.Seed(), 0);
    EXPECT_EQ(level.CoverUcc, 0);
    EXPECT_NE(level.LevelGuid(), Guid::Empty);
    EXPECT_NE(level.LevelGuid(), second->LevelGuid()) << "every record gets a fresh GUID";
}

TEST(ColumnSortExtensionsTest, NamesTheObstaclesLevelAnalyticsReport) {
    EXPECT_EQ(ColumnSortExtensions::ToAnalyticsValue(RodType::Covered), "ColumnSortVeil");
    EXPECT_EQ(ColumnSortExtensions::ToAnalyticsValue(RodType::Frozen), "unknown");
    EXPECT_EQ(ColumnSortExtensions::ToAnalyticsValue(RodType::Normal), "unknown");
    EXPECT_EQ(ColumnSortExtensions::ToAnalyticsValue(RodElementType::HiddenItem), "ColumnSortBox");
    EXPECT_EQ(ColumnSortExtensions::ToAnalyticsValue(RodElementType::Item), "unknown");
    // A number outside the element types also maps to "unknown", so the conversion has an answer
    // even for values read unchecked from a file.
    EXPECT_EQ(ColumnSortExtensions::ToAnalyticsValue(static_cast<RodElementType>(7)), "unknown");
}

}  // namespace
}  // namespace parlor::columnsort
