/*
 * Checks that the tutorial item pictures can be instantiated as templates and that table sort's
 * shipped pop-up configs point at registered ones. The single test goes from a sprite name through
 * For(sprite).Key to a template instance, and then looks up each config's TutorialPrefab key in
 * the same template registry, so the registration has to come first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Game/Core/Tutorial/TutorialGameItemView.h"
#include "Game/Core/Tutorial/TutorialItemPictures.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortTutorialPopUpItemConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace parlor {
namespace {

class TutorialItemPicturesTest : public test::EngineTest {};

// Each item explanation's item is its shipped picture, filling the pop-up's item box; table
// sort's explanations name theirs.
TEST_F(TutorialItemPicturesTest, EveryShippedItemIsItsPictureAndTableSortsExplanationsShowOne) {
    TutorialItemPictures::Register(engine->Templates());
    // The count is pinned, so an empty or shortened list cannot let the loop pass without checking
    // anything.
    ASSERT_EQ(TutorialItemPictures::Sprites().size(), 10u);
    for (const std::string& sprite : TutorialItemPictures::Sprites()) {
        SCOPED_TRACE(sprite);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PARLOR_ASSETS_DIR) / "Sprites" / (sprite + ".png")));
        engine::GameObject* item = engine->Templates().Instantiate(TutorialItemPictures::For(sprite).Key);
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item->GetComponent<TutorialGameItemView>(), nullptr);
        // A fatal check, because the next line dereferences the image.
        ASSERT_NE(item->GetComponent<engine::Image>(), nullptr);
        EXPECT_EQ(item->GetComponent<engine::Image>()->Sprite(), sprite);
        engine->DestroyImmediate(item);
    }
    for (const auto& config : tablesort::TableSortTutorialPopUpItemConfig::Shipped()) {
        SCOPED_TRACE(config->Header);
        ASSERT_TRUE(config->TutorialPrefab.has_value()) << "a blank item box";
        EXPECT_TRUE(engine->Templates().Has(config->TutorialPrefab->Key)) << config->TutorialPrefab->Key;
    }
}

}  // namespace
}  // namespace parlor
