/*
 * Checks the level container's solved, failed and timed answers, the shape catalog with its
 * matcher, the palettes' fallbacks and overrides, and the colour permutation, on data built in
 * memory without booting the game. Levels come from the fixture's drawing helper and are then
 * edited by hand before the question is asked. Each test builds its own objects, so none depends
 * on another having run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Configs/CaptureCatConfig.h"
#include "Game/Minigames/CaptureCat/Configs/CtcBlockCatalog.h"
#include "Game/Minigames/CaptureCat/Configs/CtcColorPalette.h"
#include "Game/Minigames/CaptureCat/Configs/CtcTilePalette.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockShapeMatcher.h"
#include "Game/Minigames/CaptureCat/Utils/CtcColorVariantApplier.h"

namespace parlor::capturecat {
namespace {

using json = nlohmann::json;
using test::Block;

TEST(CaptureCatModelContainerTest, SolvedFailedAndTimedFollowTheBoardAndTheClock) {
    struct Case {
        const char* name;
        int timeLimit;
        std::vector<CtcBlockState> blocks;
        bool started;
        int secondsLeft;
        // The two solved columns part where a block is still BeingDestroyed: the level counts as
        // solved at once, but animation-wise it waits for Destroyed.
        bool solved, solvedForTheWin, timed, failed;
    };
    using S = CtcBlockState;
    // Being solved beats the clock: the first row has 0 seconds left on a started timer and still
    // does not fail. Failing takes a positive limit, a started clock, no time left and a block
    // remaining, as in the last row.
    const Case cases[] = {
        {"every block going", 60, {S::BeingDestroyed, S::Destroyed}, true, 0, true, false, true, false},
        {"every block gone", 60, {S::Destroyed, S::Destroyed}, true, 10, true, true, true, false},
        {"no blocks", 60, {}, false, 60, true, true, true, false},
        {"untimed, clock at 0", 0, {S::Unselected}, true, 0, false, false, false, false},
        {"untimed, negative limit", -3, {S::Unselected}, true, 0, false, false, false, false},
        {"timed, clock not started", 60, {S::Unselected}, false, 0, false, false, true, false},
        {"timed, time left", 60, {S::Selected}, true, 5, false, false, true, false},
        {"timed, out of time with a block left", 60, {S::Destroyed, S::Selected}, true, 0, false, false, true, true},
    };
    for (const Case& c : cases) {
        auto level = std::make_shared<CaptureCatLevelData>(test::DrawLevel({"...."}));
        level->TimeLimit = c.timeLimit;
        // Block i stands on cell (i, 0), so the blocks of a row do not overlap on the four-cell
        // drawing.
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            level->Blocks.push_back(Block({{static_cast<int>(i), 0}}, CtcColor::Red));
            level->Blocks.back().State = c.blocks[i];
        }
        CaptureCatModelContainer container;
        container.LevelData = level;
        // Built after the blocks and their states are in the level, because the level is what the
        // board is made from.
        container.Board = test::BuildBoard(*level);
        container.SetHasTimerStarted(c.started);
        container.SetRemainingTime(std::chrono::duration_cast<ITimerData::TimeSpan>(std::chrono::seconds(c.secondsLeft)));
        EXPECT_EQ(container.IsLevelSolved(), c.solved) << c.name;
        EXPECT_EQ(container.IsLevelSolvedAnimationWise(), c.solvedForTheWin) << c.name;
        EXPECT_EQ(container.IsTimeBasedLevel(), c.timed) << c.name;
        EXPECT_EQ(container.IsLevelFailed(), c.failed) << c.name;
        // CanPlay has no column of its own. It follows from the other two, so the "every block
        // going" row expects false while the animation is still running.
        EXPECT_EQ(container.CanPlay(), !c.solved && !c.failed) << c.name;
    }
}

// The cells stay in the order given, which matters because that order takes part in the match.
CtcBlockCatalog::BlockShapeEntry Shape(const char* id, std::vector<CtcCellFields> cells) {
    CtcBlockCatalog::BlockShapeEntry entry;
    entry.ShapeId = id;
    entry.LocalCells = std::move(cells);
    return entry;
}

TEST(CtcBlockCatalogTest, ShapesMatchInNormalisedOrderOnly) {
    // The smallest x and y, here 5 and 3, come off each cell: {5,3}, {6,3}, {5,4} become {0,0},
    // {1,0}, {0,1}.
    const std::vector<Vector2Int> normalized = CtcBlockShapeMatcher::NormalizeCells({{5, 3}, {6, 3}, {5, 4}});
    EXPECT_EQ(normalized, (std::vector<Vector2Int>{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(CtcBlockShapeMatcher::NormalizeCells({{5, 4}, {6, 3}, {5, 3}}), normalized) << "any listed order normalises alike";

    CtcBlockCatalog catalog;
    // Both entries cover the same three cells. ReversedL comes first, so a match that ignored the
    // listed order would return it instead of L.
    catalog.Shapes = {Shape("ReversedL", {{0, 1}, {0, 0}, {1, 0}}), Shape("L", {{0, 0}, {1, 0}, {0, 1}})};
    CtcBlockCatalog::BlockShapeEntry found;
    ASSERT_TRUE(CtcBlockShapeMatcher::TryIdentifyShape({{5, 3}, {6, 3}, {5, 4}}, catalog, found));
    EXPECT_EQ(found.ShapeId, "L") << "the same cells listed in another order are another entry";
    // `found` still holds L from the lookup above, so the empty id on the next line shows that a
    // miss resets the output.
    EXPECT_FALSE(CtcBlockShapeMatcher::TryIdentifyShape({{0, 0}, {0, 1}}, catalog, found));
    EXPECT_TRUE(found.ShapeId.empty());
    EXPECT_FALSE(catalog.TryGetShapeByPattern(nullptr, found));
    EXPECT_TRUE(catalog.TryGetShape("ReversedL", found));
    EXPECT_FALSE(catalog.TryGetShape("reversedl", found)) << "ids compare exactly";

    // Three fresh guids keep the references distinct, so a comparison can tell which sprite came
    // back.
    catalog._arrowSprite1Cell = VTSpriteReference(SerializableGuid(Guid::NewGuid()));
    catalog._arrowSprite2Cell = VTSpriteReference(SerializableGuid(Guid::NewGuid()));
    catalog._arrowSprite3Cell = VTSpriteReference(SerializableGuid(Guid::NewGuid()));
    // One and two arrows have sprites of their own; 3, 0 and 5 all get the third, so a count
    // outside the range still yields a sprite.
    for (const auto& [count, sprite] : {std::pair{1, &catalog._arrowSprite1Cell}, {2, &catalog._arrowSprite2Cell},
                                        {3, &catalog._arrowSprite3Cell}, {0, &catalog._arrowSprite3Cell}, {5, &catalog._arrowSprite3Cell}})
        EXPECT_EQ(catalog.GetArrowSprite(count), *sprite) << count;
}

TEST(CtcBlockCatalogTest, PalettesAnswerWhiteForAMissingColourAndOnlyListsTakeOverrides) {
    CtcColorPalette palette;
    palette.Colors = {{CtcColor::Red, {}, {1, 0, 0, 1}}};
    EXPECT_EQ(palette.GetColor(CtcColor::Red), (engine::Color{1, 0, 0, 1}));
    // Starts as transparent black, so the white read below must have been written by the failed
    // lookup.
    engine::Color color{0, 0, 0, 0};
    EXPECT_FALSE(palette.TryGetColor(CtcColor::Sky, color));
    EXPECT_EQ(color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(palette.GetGradientMap(CtcColor::Sky), nullptr);
    EXPECT_EQ(palette.GetGradientMap(CtcColor::Red), nullptr) << "an empty map is no map";

    // The "add" action appends to the authored list, taking it from one entry to two. Id 8 is then
    // found under Sky, which had answered white before.
    palette.ApplyOverrides({{"Colors", {{{"$action", "add"}, {"value", {{"ColorId", 8}, {"Color", {{"r", 0.5}, {"g", 0.5}, {"b", 1}, {"a", 1}}}}}}}}});
    ASSERT_EQ(palette.Colors.size(), 2u);
    EXPECT_EQ(palette.GetColor(CtcColor::Sky), (engine::Color{0.5f, 0.5f, 1, 1}));

    CtcBlockCatalog catalog;
    catalog.Shapes = {Shape("One", {{0, 0}})};
    catalog.ApplyOverrides(json::object());
    EXPECT_EQ(catalog.Shapes.size(), 1u) << "no \"Shapes\": as authored";
    // One call carries a shape and a sprite: the shape arrives, the sprite reference stays null.
    catalog.ApplyOverrides({{"Shapes", {{{"$action", "add"}, {"value", {{"ShapeId", "Two"}, {"LocalCells", {{{"x", 0}, {"y", 0}}, {{"x", 1}, {"y", 0}}}}}}}}},
                            {"_arrowSprite1Cell", "0c7c0000aa0040008000000000000009"}});
    ASSERT_EQ(catalog.Shapes.size(), 2u);
    EXPECT_EQ(catalog.Shapes[1].Cells(), (std::vector<Vector2Int>{{0, 0}, {1, 0}}));
    EXPECT_TRUE(AbstractVTAssetReference::IsNullEquivalent(&catalog._arrowSprite1Cell)) << "only the shapes are tuned";

    CtcTilePalette tiles;
    tiles.ApplyOverrides({{"Floor", "0c7c0000aa0040008000000000000009"}});
    EXPECT_TRUE(AbstractVTAssetReference::IsNullEquivalent(&tiles.Floor));
    CaptureCatConfig config;
    config.ApplyOverrides({{"_chainsPerCellEdge", 5}});
    EXPECT_EQ(config.ChainsPerCellEdge(), 2);
    // A set drops repeats, so this counts 41 distinct names; a name listed twice would not raise
    // it.
    EXPECT_EQ(std::set<std::string_view>(CtcTilePalette::TileNames().begin(), CtcTilePalette::TileNames().end()).size(), 41u);
}

TEST(CtcColorVariantApplierTest, APermutationRecoloursFreeCatsBoxedCatsAndBlocks) {
    CaptureCatLevelData level = test::DrawLevel({"rb..", "U..."});
    // Replaces the drawn box's cats, so that among the cats green occurs only inside the box and
    // has to be collected from there or from the blocks.
    level.CatBoxes[0].Cats = {{{}, CtcColor::Green, CtcCatState::Idle}, {{}, CtcColor::Red, CtcCatState::Idle}};
    level.Blocks = {Block({{2, 1}}, CtcColor::Red), Block({{3, 1}}, CtcColor::Blue), Block({{1, 0}}, CtcColor::Green)};
    const std::vector<CtcColor> colors = CtcColorVariantApplier::GetDistinctColors(level);
    ASSERT_EQ(colors, (std::vector<CtcColor>{CtcColor::Red, CtcColor::Blue, CtcColor::Green}));
    // Entry i holds the index of the colour that replaces colors[i]: red (0) takes index 2, green;
    // blue (1) takes index 0, red; green (2) takes index 1, blue. This cycle is not its own
    // inverse, so reading it backwards would turn red into blue and fail. So would recolouring one
    // colour after another, where red would become green and then blue.
    const std::vector<std::int32_t> permutation{2, 0, 1};
    CtcColorVariantApplier::Apply(level, colors, permutation);
    EXPECT_EQ(level.Cats[0].Color, CtcColor::Green);
    EXPECT_EQ(level.Cats[1].Color, CtcColor::Red);
    EXPECT_EQ(level.CatBoxes[0].Cats[0].Color, CtcColor::Blue);
    EXPECT_EQ(level.CatBoxes[0].Cats[1].Color, CtcColor::Green);
    EXPECT_EQ(level.Blocks[0].Color, CtcColor::Green);
    EXPECT_EQ(level.Blocks[1].Color, CtcColor::Red);
    EXPECT_EQ(level.Blocks[2].Color, CtcColor::Blue);
}

}  // namespace
}  // namespace parlor::capturecat
