/*
 * Tests the item database used for authoring: lookup by kind, renaming, listing by category, and
 * the trip through JSON. The first tests share a small configuration with a duplicated kind,
 * because the rule that the first entry wins shows only there. Malformed text must raise an error
 * that names the fault. The last test loads the shipped database and holds its entries against the
 * meshes built in code, so the two cannot drift apart unnoticed.
 */
#include "Game/Minigames/TripleMatch/Authoring/TRMGameItemsEditorConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "Game/Minigames/TripleMatch/Configs/GameItemData.h"
#include "Game/Minigames/TripleMatch/Views/TRMFieldTemplates.h"
#include "Game/Minigames/TripleMatch/Views/TRMItemModel3D.h"
#include "support/TestPaths.h"

namespace parlor::triplematch {
namespace {

// Stored numbers start at 0, so the second kind has the number 1.
constexpr auto Kind2 = static_cast<TRMGameItemType>(1);
// A kind that the small configuration does not contain, for the lookups that must fall back to
// defaults.
constexpr auto Kind9 = static_cast<TRMGameItemType>(8);

GameItemEditorData Entry(TRMGameItemType kind, const char* name, float radius, TRMItemCategory category = TRMItemCategory::Food) {
    GameItemEditorData data;
    data.ItemType = kind;
    data.ItemName = name;
    data.ItemRadius = radius;
    data.Category = category;
    // The radius is reused as the z angle, so a rotation lookup also reveals which entry answered:
    // 0.2 for the first entry of the duplicated kind, 0.3 for the second.
    data.OnTrayRotation = {45, -180, radius};
    return data;
}

// Two entries of Item2: the first decides.
TRMGameItemsEditorConfig TwoOfAKind() {
    return TRMGameItemsEditorConfig({Entry(TRMGameItemType::Item1, "one", 0.1f), Entry(Kind2, "first two", 0.2f),
                                     Entry(Kind2, "second two", 0.3f, TRMItemCategory::Toys)});
}

TEST(TRMGameItemsEditorConfigTest, LookupsTakeTheFirstEntryOfAKindWithDefaultsForNone) {
    const TRMGameItemsEditorConfig config = TwoOfAKind();
    EXPECT_FLOAT_EQ(config.GetItemRadius(Kind2), 0.2f);
    EXPECT_FLOAT_EQ(config.GetItemOnTrayRotation(Kind2).z, 0.2f);
    EXPECT_FLOAT_EQ(config.GetItemRadius(Kind9), 0.0f);
    const engine::Vector3 none = config.GetItemOnTrayRotation(Kind9);
    EXPECT_EQ(none.x + none.y + none.z, 0.0f);

    GameItemEditorData data;
    EXPECT_TRUE(config.TryGet(Kind2, data));
    EXPECT_EQ(data.ItemName, "first two");
    // Fills the record with a stale name first. A failed lookup has to overwrite it, otherwise a
    // caller that ignores the return value would go on with the previous item's data.
    data.ItemName = "left over";
    EXPECT_FALSE(config.TryGet(Kind9, data));
    EXPECT_EQ(data.ItemName, "") << "an all-default record";
    EXPECT_EQ(data.ItemType, TRMGameItemType::Item1);

    GameItemData tableEntry;
    tableEntry.ItemType = Kind2;
    EXPECT_EQ(config.Get(tableEntry).ItemName, "first two");
    // A number that no entry carries; the lookup through a table entry then yields a default
    // record too, instead of throwing.
    tableEntry.ItemType = static_cast<TRMGameItemType>(299);
    EXPECT_EQ(config.Get(tableEntry).ItemName, "");
}

TEST(TRMGameItemsEditorConfigTest, RenamingReachesEveryEntryOfTheKindAndCategoriesPickFirstEntries) {
    TRMGameItemsEditorConfig config = TwoOfAKind();
    config.UpdateItemName(Kind2, "two");
    EXPECT_EQ(config.GameItems()[1].ItemName, "two");
    // The shadowed duplicate is renamed as well, so the two entries of a kind cannot end up with
    // different names.
    EXPECT_EQ(config.GameItems()[2].ItemName, "two");
    EXPECT_EQ(config.GameItems()[0].ItemName, "one");

    // The second Item2 entry is a toy, but the first entry of a kind decides.
    EXPECT_EQ(config.KindsIn(TRMItemCategory::Food).size(), 2u);
    // Empty although an entry with this category exists, because that entry is not the first of
    // its kind.
    EXPECT_TRUE(config.KindsIn(TRMItemCategory::Toys).empty());
    EXPECT_TRUE(config.KindsIn(TRMItemCategory::None).empty());
}

TEST(TRMGameItemsEditorConfigTest, ReadsBackWhatItWritesAndNamesAMalformedEntry) {
    const TRMGameItemsEditorConfig config = TwoOfAKind();
    // The duplicate entry must survive the round trip at its old position, as order decides which
    // entry a lookup finds.
    const TRMGameItemsEditorConfig again = TRMGameItemsEditorConfig::Parse(config.ToJsonText());
    ASSERT_EQ(again.GameItems().size(), 3u);
    EXPECT_EQ(again.GameItems()[2].ItemName, "second two");
    EXPECT_EQ(again.GameItems()[2].Category, TRMItemCategory::Toys);
    EXPECT_FLOAT_EQ(again.GameItems()[2].ItemRadius, 0.3f);

    const struct {
        const char* text;
        const char* fault;
    } broken[] = {
        {"[]", "not a JSON object"},
        {R"({"GameItems": 3})", "\"GameItems\" must be an array"},
        {R"({"GameItems": [{"ItemType": 0, "Category": 1, "ColorMap": "Teal", "Shape": "Round", "Size": "S"}]})", "\"Teal\" is no ColorMap"},
        {R"({"GameItems": [{"ItemType": 0, "Category": 1, "ColorMap": "Red", "Shape": 2, "Size": "S"}]})", "\"Shape\" must be a name"},
        {R"({"GameItems": [{"Category": 1}]})", "item 0"},
    };
    // Each text is broken in one way, and the message must contain the matching fragment, so
    // whoever edits the file by hand learns which value to correct. An exception of another type
    // is not caught here and fails the test.
    for (const auto& c : broken) {
        try {
            TRMGameItemsEditorConfig::Parse(c.text);
            // Reached only when parsing returned normally, which is itself the failure.
            ADD_FAILURE() << c.text << " was read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    // A missing file is reported by an exception, not read as an empty database.
    EXPECT_THROW(TRMGameItemsEditorConfig::Load(std::filesystem::path(PARLOR_ASSETS_DIR) / "no-such-database.json"), std::runtime_error);
}

// The shipped database describes the meshes the field draws: one entry a kind, each with a
// template, its radius the mesh's and its shape class the mesh's form.
TEST(TRMGameItemsEditorConfigTest, TheShippedDatabaseMatchesTheProceduralMeshes) {
    const TRMGameItemsEditorConfig config =
        TRMGameItemsEditorConfig::Load(std::filesystem::path(PARLOR_ASSETS_DIR) / TRMGameItemsEditorConfig::AssetPath);
    ASSERT_GE(config.GameItems().size(), 18u);
    std::set<TRMGameItemType> seen;
    for (const GameItemEditorData& data : config.GameItems()) {
        SCOPED_TRACE(data.ItemName);
        // The insertion reports false for a kind already seen, which exposes a duplicate that
        // lookups would silently ignore.
        EXPECT_TRUE(seen.insert(data.ItemType).second) << "one entry a kind";
        // The kind's number has to stay below the count of field templates, or the field would
        // have nothing to draw for it.
        EXPECT_LT(static_cast<int>(data.ItemType), TRMFieldTemplates::ItemKinds);
        EXPECT_FALSE(data.ItemName.empty());
        EXPECT_NE(data.Category, TRMItemCategory::None);
        const TRMItemModel3D mesh = TRMGameItemsEditorConfig::Mesh(data.ItemType);
        EXPECT_FALSE(mesh.triangles.empty());
        EXPECT_NEAR(data.ItemRadius, mesh.size, 1e-3);
        TRMShape expected = TRMShape::Round;
        switch (mesh.form) {
            case TRMItemModel3D::Form::Ball: expected = TRMShape::Round; break;
            case TRMItemModel3D::Form::Box: expected = TRMShape::Cubic; break;
            case TRMItemModel3D::Form::Can: expected = TRMShape::Cylindrical; break;
            case TRMItemModel3D::Form::Cone: expected = TRMShape::Irregular; break;
        }
        // Compares names instead of enumeration values so that a mismatch prints readable words.
        EXPECT_EQ(TRMShapeName(data.Shape), TRMShapeName(expected));
    }
}

}  // namespace
}  // namespace parlor::triplematch
