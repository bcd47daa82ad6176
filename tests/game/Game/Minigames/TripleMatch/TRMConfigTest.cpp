/*
 * Checks the triple match config and the level container on their own, without booting the game or
 * running a command. The config tests read defaults from a fresh object, then load JSON and look
 * up what it holds or expect the load to fail. The container test fills the tray, the level data
 * and the objectives by hand and reads the derived values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Utilities/Serialization/FieldJsonError.h"

namespace parlor::triplematch {
namespace {

using json = nlohmann::json;

// Builds one row of the item table. The two references differ in form: the prefab is a plain
// string, the sprite an object with a uuid.
json Entry(int kind, const char* prefab, const char* sprite) {
    return {{"ItemType", kind}, {"PrefabRef", prefab}, {"SpriteRef", {{"uuid", sprite}}}};
}

TEST(TRMConfigTest, TheSpawnRectFollowsTheCameraAndTheItemTableGivesItsFirstEntry) {
    TRMConfig config;
    const auto [depth, width] = config.GenerateSpawnRect();
    // 1.2 / cos 65° = 1.2 / 0.42262, which is about 2.8394.
    EXPECT_NEAR(depth, 2.8394f, 1e-3f) << "1.2 visible over cos 65 degrees";
    EXPECT_NEAR(width, 1.02f, 1e-5f);
    EXPECT_EQ(config.TraySlotCount(), 7);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(config.OnTrayRotation(), (engine::Vector3{45, -180, 0}));

    // Both rows have kind 4 and differ in their ids, so the lookups show which one was taken.
    config.ReadJson({{"GameItems",
                      {Entry(4, "11111111111111111111111111111111", "21111111111111111111111111111111"),
                       Entry(4, "12222222222222222222222222222222", "22222222222222222222222222222222")}},
                     {"Hint", {{"IdleSeconds", 5.5}, {"LatePoolSize", 4}}}});
    VTPrefabReference<> prefab;
    ASSERT_TRUE(config.TryGetItemRefByType(static_cast<TRMGameItemType>(4), prefab));
    EXPECT_EQ(prefab.ToStringId(), "11111111111111111111111111111111") << "the first of two entries";
    VTSpriteReference icon;
    ASSERT_TRUE(config.TryGetItemUiIconByType(static_cast<TRMGameItemType>(4), icon));
    EXPECT_EQ(icon.ToStringId(), "21111111111111111111111111111111");
    // The variable still holds the reference found above, so this also shows that a failed lookup
    // clears it.
    EXPECT_FALSE(config.TryGetItemRefByType(TRMGameItemType::Item1, prefab));
    EXPECT_TRUE(AbstractVTAssetReference::IsNullEquivalent(&prefab)) << "none found leaves an empty reference";
    EXPECT_FLOAT_EQ(config.Hint().IdleSeconds(), 5.5f);
    EXPECT_EQ(config.Hint().LatePoolSize(), 4);
}

TEST(TRMConfigTest, AnAssetWhoseTrayIsNotSevenSlotsFailsItsLoad) {
    for (const int slots : {6, 8, 0}) {
        TRMConfig config;
        // A plain try block is used because the test reads the path from the exception.
        // ADD_FAILURE throws nothing itself, and an exception of another type would leave the test
        // and fail it.
        try {
            config.ReadJson({{"TraySlotCount", slots}});
            ADD_FAILURE() << slots << " slots were taken";
        } catch (const FieldJsonError& e) {
            EXPECT_EQ(e.Path(), "TraySlotCount");
        }
    }
    TRMConfig seven;
    EXPECT_NO_THROW(seven.ReadJson({{"TraySlotCount", 7}}));
}

TEST(TRMConfigTest, TheContainerCountsTheTrayAndKnowsATimedLevel) {
    TRMModelContainer level;
    EXPECT_EQ(level.ElementsCountInTray(), 0);
    // Two items of kind 0, one of kind 1 and two of kind 2 give five items but three kinds.
    for (const int kind : {0, 0, 1, 2, 2}) level.ItemsInTray.Append(std::make_shared<GameItemModel>(static_cast<TRMGameItemType>(kind), engine::Vector3{}));
    EXPECT_EQ(level.ElementsCountInTray(), 5);
    EXPECT_EQ(level.ItemsInTray.KindCount(), 3u);

    EXPECT_FALSE(level.IsTimeBasedLevel()) << "no level";
    auto data = std::make_shared<TRMLevelData>();
    level.LevelData = data;
    EXPECT_TRUE(level.IsTimeBasedLevel()) << "120 s by default";
    // The level shares this object, so a change made through data is seen by the level at once.
    data->TimeLimit = 0;
    // Only the limit in the level data decides, so a start time of 60 and a started timer must not
    // change the answer.
    level.SetInitialTimeInSeconds(60);
    level.SetHasTimerStarted(true);
    EXPECT_FALSE(level.IsTimeBasedLevel()) << "the timer fields do not make a level timed";
    EXPECT_EQ(level.LevelDataInterface(), data.get());

    auto a = std::make_shared<TRMObjectiveModel>(TRMGameItemType::Item1, 3);
    auto b = std::make_shared<TRMObjectiveModel>(static_cast<TRMGameItemType>(1), 3);
    level.Objectives = {a, b};
    EXPECT_EQ(a->AmountLeft(), 3);
    // Removal goes by the objective itself, and the other one with the same count of 3 stays.
    level.RemoveObjectives({a});
    ASSERT_EQ(level.Objectives.size(), 1u);
    EXPECT_EQ(level.Objectives[0], b);
}

}  // namespace
}  // namespace parlor::triplematch
