/*
 * Checks the board's geometry without booting the game: wall tiles, enclosed holes, board bounds,
 * camera framing and the static helpers of the camera and layout widgets. Small floors, some of
 * them drawn as text, go straight into static functions, and the results are compared with values
 * worked out by hand. The tests share no state, so they can run in any order.
 */
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBoardBoundsCalculator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCameraFramingCalculator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcWallPatternMatcher.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardCameraWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcBoardLayoutWidget.h"

namespace parlor::capturecat::test {

namespace {

using FramingCells = CtcWallPatternMatcher::Cells;

// Keeps just the positions, in a set, so a cell listed twice counts once.
FramingCells FramingFloorsOf(const CaptureCatLevelData& level) {
    FramingCells floors;
    for (const auto& floor : level.Floors) floors.insert(floor.Position);
    return floors;
}

// The tile a wall cell takes with the full wall and floor sets, as the board paints it.
std::string FramingTileAt(const FramingCells& floors, Vector2Int cell, const FramingCells* walls = nullptr) {
    // The neighbour mask looks at floors alone, while the wall set tells where a strip of wall
    // ends. Without a set from the caller the full one is computed from the floors; passing a
    // shorter one cuts a strip off on purpose.
    const FramingCells computed = CtcWallPatternMatcher::ComputeWallPositions(floors);
    return std::string(CtcWallPatternMatcher::SelectTile(CtcWallPatternMatcher::ComputeNeighborMask(cell, floors), cell, walls ? walls : &computed, &floors));
}

}  // namespace

TEST(CtcWallPatternMatcherTest, EachWallCellTakesTheTileOfItsNeighbourhood) {
    const FramingCells lone{{0, 0}};
    const FramingCells ring = FramingFloorsOf(DrawLevel({"...", ". .", "..."}));
    // Two floor rows with a one-cell wall strip between them.
    const FramingCells rows = FramingFloorsOf(DrawLevel({".....", "     ", "....."}));
    // With these two walls alone, (2, 1) has a wall just to its east and (3, 1) just to its west.
    // The computed set fills the row between the floors, so there (2, 1) has walls on both sides
    // and takes the middle tile.
    const FramingCells strip{{2, 1}, {3, 1}};
    struct Case {
        const char* what;
        const FramingCells* floors;
        Vector2Int cell;
        const FramingCells* walls;
        const char* tile;
    };
    const Case cases[] = {
        {"above a lone floor", &lone, {0, 1}, nullptr, "Top"},
        {"below a lone floor", &lone, {0, -1}, nullptr, "Bottom"},
        {"left of a lone floor", &lone, {-1, 0}, nullptr, "Left"},
        {"right of a lone floor", &lone, {1, 0}, nullptr, "Right"},
        {"upper left of a lone floor", &lone, {-1, 1}, nullptr, "TopCornerBL"},
        {"upper right of a lone floor", &lone, {1, 1}, nullptr, "TopCornerBR"},
        {"lower left of a lone floor", &lone, {-1, -1}, nullptr, "BtmCornerTL"},
        {"lower right of a lone floor", &lone, {1, -1}, nullptr, "BtmCornerTR"},
        {"a hole in a ring of floor", &ring, {1, 1}, nullptr, "Inner"},
        {"a strip between two rows, walls both sides", &rows, {2, 1}, nullptr, "HMiddle"},
        {"the strip's east end, a wall only to the west", &rows, {3, 1}, &strip, "HMiddleRight"},
        {"the strip's west end, a wall only to the east", &rows, {2, 1}, &strip, "HMiddleLeft"},
    };
    for (const Case& c : cases) EXPECT_EQ(FramingTileAt(*c.floors, c.cell, c.walls), c.tile) << c.what;

    // A lone floor cell is ringed on its four sides and its four corners, which makes 8 walls.
    EXPECT_EQ(CtcWallPatternMatcher::ComputeWallPositions(lone).size(), 8u);
    EXPECT_EQ(CtcWallPatternMatcher::SelectTile(0), "") << "no floor around: no tile";
    // The bits run clockwise from north in the order of the printed text. N is bit 0 (0x01) and
    // SW, the sixth name, is bit 5 (0x20), together 0x21.
    EXPECT_EQ(CtcWallPatternMatcher::MaskToString(CtcWallPatternMatcher::N | CtcWallPatternMatcher::SW),
              "N:1 NE:0 E:0 SE:0 S:0 SW:1 W:0 NW:0 (0x21)");
}

TEST(CtcWallPatternMatcherTest, OnlyHolesTheOutsideCannotReachAreInnerSpace) {
    EXPECT_EQ(CtcWallPatternMatcher::ComputeInnerSpacePositions(FramingFloorsOf(DrawLevel({"...", ". .", "..."}))), (FramingCells{{1, 1}}));
    EXPECT_TRUE(CtcWallPatternMatcher::ComputeInnerSpacePositions(FramingFloorsOf(DrawLevel({"...", ". .", ". ."}))).empty()) << "a gap to the outside";
    EXPECT_TRUE(CtcWallPatternMatcher::ComputeInnerSpacePositions({}).empty());
    // A diagonal step is no way out: the flood goes through edges only.
    EXPECT_EQ(CtcWallPatternMatcher::ComputeInnerSpacePositions(FramingFloorsOf(DrawLevel({" ..", ". .", "..."}))), (FramingCells{{1, 1}}));
}

TEST(CtcBoardBoundsCalculatorTest, BoxesOutsideTheFloorsWidenTheirSideOnce) {
    CaptureCatLevelData level = DrawLevel({".....", ".....", ".....", ".....", ".....", ".....", "....."});
    const CtcBoardBounds floorsOnly = CtcBoardBoundsCalculator::CalculateBounds(level, 1);
    EXPECT_FLOAT_EQ(floorsOnly.Center.x, 2.5f);
    EXPECT_FLOAT_EQ(floorsOnly.Extents.x, 2.5f);
    level.CatBoxes.push_back({{-1, 3}, CtcDirection::Right, {}, CtcCatBoxState::Idle});
    level.CatBoxes.push_back({{-1, 5}, CtcDirection::Right, {}, CtcCatBoxState::Idle});
    // A box on the floors widens nothing.
    level.CatBoxes.push_back({{2, 6}, CtcDirection::Down, {}, CtcCatBoxState::Idle});
    // The floors span x from 0 to 5 and both boxes stand at x = -1, so the span becomes -1 to 5
    // with centre 2 and half width 3. Counting a widening for each box would put the minimum at
    // -2.
    const CtcBoardBounds bounds = CtcBoardBoundsCalculator::CalculateBounds(level, 1);
    EXPECT_FLOAT_EQ(bounds.Min().x, -1);
    EXPECT_FLOAT_EQ(bounds.Center.x, 2);
    EXPECT_FLOAT_EQ(bounds.Extents.x, 3);
    EXPECT_FLOAT_EQ(bounds.Center.y, 3.5f);
    EXPECT_FLOAT_EQ(bounds.Extents.y, 3.5f);
    // The upper corner is inclusive: (4, 6) is the last cell of the 5 x 7 field.
    EXPECT_TRUE(CtcBoardBoundsCalculator::IsInsideField({4, 6}, {0, 0}, {4, 6}));
    EXPECT_FALSE(CtcBoardBoundsCalculator::IsInsideField({-1, 3}, {0, 0}, {4, 6}));
}

TEST(CtcCameraFramingCalculatorTest, TheBoardIsCentredInTheSafeAreaAndNeverAtAZeroSize) {
    const CtcBoardBounds bounds{{2, 3.5f, 0}, {3, 3.5f, 0}};
    const CtcCameraFrameResult full = CtcCameraFramingCalculator::CalculateFraming(bounds, 0.5625f, 1, {0, 0, 1, 1}, 5, -10);
    EXPECT_FLOAT_EQ(full.CameraPosition.x, 2);
    EXPECT_FLOAT_EQ(full.CameraPosition.y, 3.5f);
    EXPECT_FLOAT_EQ(full.CameraPosition.z, -10);
    // The board is 6 wide and gets a margin of 1 on both sides, so the size is 8 / 1.125, about
    // 7.11. The height of 7 would need a half size of 4.5 with the same margin, less than the
    // minimum of 5.
    EXPECT_FLOAT_EQ(full.OrthographicSize, (2 + 6.0f) / (2 * 0.5625f)) << "the width decides on a narrow screen";
    EXPECT_FLOAT_EQ(CtcCameraFramingCalculator::CalculateFraming({{0, 0, 0}, {0.5f, 0.5f, 0}}, 1, 0, {0, 0, 1, 1}, 5, 0).OrthographicSize, 5)
        << "a small board takes the minimum";

    // A band in the upper part of the screen moves the camera down, so the board rises into it.
    const CtcCameraFrameResult band = CtcCameraFramingCalculator::CalculateFraming(bounds, 0.5625f, 1, {0, 0.5f, 1, 0.5f}, 5, 0);
    EXPECT_LT(band.CameraPosition.y, 3.5f);

    // Margins that fill the screen or more leave a free height of zero or less. Dividing by that
    // would give an infinite or negative size, so the result has to stay finite and positive.
    for (const float height : {0.0f, -0.2f}) {
        const CtcCameraFrameResult filled = CtcCameraFramingCalculator::CalculateFraming(bounds, 0.5625f, 1, {0, 0.6f, 1, height}, 5, 0);
        EXPECT_TRUE(std::isfinite(filled.OrthographicSize) && filled.OrthographicSize > 0) << "free height " << height;
        EXPECT_TRUE(std::isfinite(filled.CameraPosition.y)) << "free height " << height;
    }
    // Empty bounds, no margin and a zero minimum give nothing to derive a size from, and it still
    // must come out above 0.
    EXPECT_GT(CtcCameraFramingCalculator::CalculateFraming({}, 1, 0, {0, 0, 1, 1}, 0, 0).OrthographicSize, 0) << "a minimum of 0";
}

TEST(CtcBoardCameraWidgetTest, TheHudMarginsLeaveTheBandAndTheSizeKeepsThreeDecimals) {
    const CtcScreenRect rect = CtcBoardCameraWidget::CreateGameFieldRect(1920, 0, 0, 132, 218);
    EXPECT_FLOAT_EQ(rect.X, 0);
    EXPECT_FLOAT_EQ(rect.Width, 1);
    // The lower margin sets the start of the band, 218 / 1920 = 0.11354, and both margins together
    // shorten it: 1 - 350 / 1920 = 0.81771.
    EXPECT_NEAR(rect.Y, 0.11354f, 1e-5f);
    EXPECT_NEAR(rect.Height, 0.81771f, 1e-5f);
    EXPECT_NEAR(CtcBoardCameraWidget::CreateGameFieldRect(1920, 40, -60, 132, 218).Height, 1 - (132 + 218 + 100) / 1920.0f, 1e-6f)
        << "the safe-area insets count whatever their sign";

    struct Case {
        float size;
        float rounded;
    };
    // The last two cases are exact ties in binary and go to the even digit: 1062.5 thousandths
    // become 1062, while 1187.5 become 1188. Rounding halves up would give 1.063 for the first.
    for (const Case c : {Case{7.12345f, 7.123f}, Case{7.1236f, 7.124f}, Case{1.0625f, 1.062f}, Case{1.1875f, 1.188f}})
        EXPECT_FLOAT_EQ(CtcBoardCameraWidget::RoundSize(c.size), c.rounded) << c.size;
}

TEST(CtcBoardLayoutWidgetTest, AnAxisLockArrowOfAShapeTheCatalogLacksIsMeasuredOnTheBlocksCells) {
    const std::vector<Vector2Int> column{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}};
    // Without a catalog entry the length is the block's extent along the locked axis: the column
    // covers y 1 to 5, so 5 when vertical and 1 when horizontal.
    EXPECT_EQ(CtcBoardLayoutWidget::AxisLockArrowLength(nullptr, column, CtcOrientation::Vertical), 5);
    EXPECT_EQ(CtcBoardLayoutWidget::AxisLockArrowLength(nullptr, column, CtcOrientation::Horizontal), 1);
    CtcBlockCatalog::BlockShapeEntry row;
    row.LocalCells = {{0, 0}, {1, 0}};
    // The entry's cells start at (0, 0) and the block's at (5, 5); both are two cells wide, so the
    // block's place on the board does not change the length.
    EXPECT_EQ(CtcBoardLayoutWidget::AxisLockArrowLength(&row, {{5, 5}, {6, 5}}, CtcOrientation::Horizontal), 2);
}

}  // namespace parlor::capturecat::test
