#include <gtest/gtest.h>

#include "../TileSortBootFixture.h"
#include "Game/Minigames/TileSort/Tutorial/TileSortTutorialViewManager.h"

namespace parlor::tilesort {
namespace {

using TileSortTutorialViewManagerTest = TileSortBootTest;

// On the sixth shipped level, whose cells hold tiles on layers 0 and 2: the hand over the top
// tile of a cell, the bubble centred over the tray, under the board.
TEST_F(TileSortTutorialViewManagerTest, TheHandStandsOnTheTopTileOfTheCellAndAnEmptyCellGivesNone) {
    StartFromTheMenu(5);
    auto* tutorial = dynamic_cast<TileSortTutorialViewManager*>(TileInstaller()->_tutorialViewManager.Get());
    ASSERT_NE(tutorial, nullptr);
    engine::Vector3 bubble{9, 9, 9};
    EXPECT_TRUE(tutorial->TryGetBubblePosition(BubbleTarget::Float, bubble));
    const TileSortTrayView& tray = Tray();
    EXPECT_FLOAT_EQ(bubble.x, 0);
    EXPECT_FLOAT_EQ(bubble.y, tray.GetTransform().Position().y + tray.TrayHeight() * 0.5f + TileSortTutorialViewManager::BubbleRise);

    for (const Tile* tile : Grid().AllTiles()) {
        engine::Vector3 hand;
        TutorialHighlightBounds bounds;
        // The step's third component (the layer) names nothing the hand needs.
        ASSERT_TRUE(tutorial->TryGetHandPosition({tile->Position.x, tile->Position.y, 7}, hand, bounds)) << tile->Id;
        const Tile* top = tile;
        for (const Tile* other : Grid().AllTiles())
            if (other->Position == tile->Position && other->Layer > top->Layer) top = other;
        const engine::Vector3 at = Elements().GetCellView(top->Id)->GetTransform().Position();
        EXPECT_EQ(hand, at) << tile->Id;
        EXPECT_NEAR(bounds.center.y, at.y - 0.17f, 1e-5f) << tile->Id;
        EXPECT_EQ(bounds.center.x, at.x) << tile->Id;
        EXPECT_EQ(bounds.size, (engine::Vector3{2, 2.17f, 0})) << tile->Id;
    }
    engine::Vector3 hand{1, 1, 1};
    TutorialHighlightBounds bounds{{1, 1, 1}, {1, 1, 1}};
    EXPECT_FALSE(tutorial->TryGetHandPosition({0, 0, 0}, hand, bounds));
    EXPECT_EQ(hand, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(bounds.size, (engine::Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace parlor::tilesort
