/*
 * Checks how rod layouts, extra rods, move times and item sprites are resolved for the column-sort
 * board. The layout tests build small configs by hand and ask for a layout by rod count and id,
 * expecting a usable answer even when the config has no fitting one. The extra-rod test feeds the
 * layout updated by one call into the next, since each added rod changes which platform is
 * shortest. The remaining tests call the move-time formula and the sprite lookup directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Minigames/ColumnSort/Layout/ColumnSortLayoutConfig.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortConfig.h"
#include "Game/Minigames/ColumnSort/Views/RodItemViewBase.h"
#include "engine/core/Console.h"

namespace parlor::columnsort {
namespace {

PlatformLayoutConfig Layout(std::string id, std::vector<int> counts, float camera = 5) {
    PlatformLayoutConfig layout;
    layout._id = std::move(id);
    layout._cameraSize = camera;
    for (int count : counts) layout._platforms.push_back({count, {0, 0}});
    return layout;
}

ColumnSortLayoutConfig SixRods() {
    ColumnSortLayoutConfig config;
    config._layoutsNew.push_back({6, {Layout("a", {3, 3}, 4), Layout("b", {6}, 7)}});
    return config;
}

TEST(ColumnSortLayoutTest, ALayoutIsFoundByIdOrTheFirstIsUsed) {
    ColumnSortLayoutConfig config = SixRods();
    EXPECT_EQ(config.GetLayout(6, "b")._id, "b");
    for (const char* id : {"c", "", "a"}) EXPECT_EQ(config.GetLayout(6, id)._id, "a") << id;
    EXPECT_EQ(config.GetAvailableLayoutIds(6), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(config.GetAvailableLayoutIds(7).empty());
}

TEST(ColumnSortLayoutTest, AMissingOrMisfittingLayoutIsReportedAndAGeneratedOneHoldsEveryRod) {
    engine::ConsoleCapture console;
    ColumnSortLayoutConfig config = SixRods();
    // The id matches, but 3 + 3 rods cannot seat 8, so the lookup below must report a mismatch and
    // return a generated layout instead of this one.
    config._layoutsNew.push_back({8, {Layout("short", {3, 3})}});  // platforms hold 6, not 8

    PlatformLayoutConfig seven = config.GetLayout(7, "");
    EXPECT_EQ(seven.RodsCount(), 7);
    EXPECT_GT(seven._cameraSize, 0);
    EXPECT_TRUE(console.Contains(ColumnSortLayoutConfig::LayoutMissingTitle));

    PlatformLayoutConfig eight = config.GetLayout(8, "short");
    EXPECT_EQ(eight.RodsCount(), 8);
    EXPECT_TRUE(console.Contains(ColumnSortLayoutConfig::LayoutMismatchTitle));

    for (int rods = 1; rods <= 20; ++rods) {
        PlatformLayoutConfig generated = PlatformLayoutConfig::Generate(rods);
        EXPECT_EQ(generated.RodsCount(), rods);
        for (const PlatformConfig& platform : generated._platforms) EXPECT_LE(platform.count, PlatformLayoutConfig::RodsPerRow);
        // Three camera values match the number of extra rods the level model admits.
        EXPECT_EQ(generated._verticalCameraSizesForAdditionalRods.size(), 3u);
    }
}

TEST(ColumnSortLayoutTest, AnExtraRodGoesToTheFirstShortestPlatformWithItsCameraValue) {
    PlatformLayoutConfig layout = Layout("", {4, 3}, 6);
    // One value covers only the first extra rod; asking for the second or third falls back to the
    // layout's own camera size, 6.
    layout._verticalCameraSizesForAdditionalRods = {8};
    int platform = -1;
    float camera = 0;
    PlatformLayoutConfig updated;
    EXPECT_TRUE(layout.TryGetPlatformIndexForExtraRod(0, platform, camera, updated));
    EXPECT_EQ(platform, 1);
    EXPECT_FLOAT_EQ(camera, 8);
    EXPECT_EQ(updated._platforms[1].count, 4);
    EXPECT_FLOAT_EQ(layout.GetCameraSizeForExtraRod(1), 6);
    EXPECT_FLOAT_EQ(layout.GetCameraSizeForExtraRod(2), 6);

    // Platforms 1 and 2 tie at two rods, so the lower index wins. The counts then become 3, 3, 2,
    // and the next rod goes to platform 2.
    PlatformLayoutConfig three = Layout("", {3, 2, 2});
    three.TryGetPlatformIndexForExtraRod(0, platform, camera, updated);
    EXPECT_EQ(platform, 1);
    updated.TryGetPlatformIndexForExtraRod(1, platform, camera, updated);
    EXPECT_EQ(platform, 2);
}

TEST(ColumnSortLayoutTest, APiecesMoveTimeIsDefinedForEveryCapacity) {
    struct Case {
        int fromTop, capacity;
        float frames;
    };
    // The expected frames follow 7 + 7 * fromTop / (capacity - 1), so the top piece takes 7 and
    // the bottom one 14. A capacity of 1 would divide by zero there, hence the check for a finite
    // result.
    const Case cases[] = {
        {0, 1, 7}, {0, 2, 7}, {1, 2, 14}, {0, 4, 7}, {1, 4, 7 + 7 / 3.0f}, {3, 4, 14}, {11, 12, 14},
    };
    for (const Case& c : cases) {
        float seconds = RodItemViewBase::GetMoveDuration(c.fromTop, c.capacity);
        EXPECT_TRUE(std::isfinite(seconds));
        EXPECT_NEAR(seconds * 60, c.frames, 1e-4f) << c.fromTop << " of " << c.capacity;
    }
}

TEST(ColumnSortLayoutTest, TheConfigFindsEachColoursSpritesAndNothingForAnUnknownOne) {
    ColumnSortConfig config = *ColumnSortConfig::Default();
    Prefab<RodItemView> prefab;
    RodItemSprites sprites;
    EXPECT_TRUE(config.TryGetItemView(RodItem::Donut, RodItemColor::Red, prefab, sprites));
    EXPECT_FALSE(prefab.Key.empty());
    EXPECT_FALSE(sprites.front.empty());
    RodItemSprites red = sprites;
    EXPECT_TRUE(config.TryGetItemView(RodItem::Donut, RodItemColor::Blue, prefab, sprites));
    EXPECT_NE(sprites.tint, red.tint);

    config._items.front().sprites.erase(config._items.front().sprites.begin());  // Blue is the first entry
    // Both outputs still hold Blue's values from the earlier call, so the empty results below
    // prove that a failed lookup clears them.
    EXPECT_FALSE(config.TryGetItemView(RodItem::Donut, RodItemColor::Blue, prefab, sprites));
    EXPECT_TRUE(prefab.Key.empty());
    EXPECT_EQ(sprites, RodItemSprites{});
    EXPECT_FALSE(config.TryGetItemView(static_cast<RodItem>(7), RodItemColor::Red, prefab, sprites));
    Prefab<RodHiddenItemView> box;
    EXPECT_TRUE(config.TryGetHiddenItemView(RodHiddenItem::Box, box));
    EXPECT_FALSE(config.TryGetHiddenItemView(static_cast<RodHiddenItem>(3), box));
    // The packed value is read as red, green, blue, alpha from the highest byte down: 0x80 is 128,
    // giving green 128 / 255.
    EXPECT_EQ(RodItemSprites::ToColor(0xFF8000FFu), (engine::Color{1, 128 / 255.0f, 0, 1}));
}

}  // namespace
}  // namespace parlor::columnsort
