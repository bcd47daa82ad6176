/*
 * Pins down how a frame is laid around the cells of a grid that hold 1, how its pieces get their
 * kinds, and how both are drawn as text. GenerateFrame gives each piece a provisional kind from
 * its offset to the first cell that reaches it. DetermineFrameTypes then rewrites the kinds in
 * place from the neighbouring cells. The comparisons include the order of the pieces, so a change
 * in scan order fails these tests too. Positions are x, y with y growing downwards, while grid
 * cells are addressed row first.
 */
#include "Utilities/FrameGenerator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace parlor {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// FramePiece and not in the unnamed one below.
void PrintTo(const FramePiece& piece, std::ostream* os) {
    *os << "(" << piece.position.x << ", " << piece.position.y << ") " << ToString(piece.frameType);
}

namespace {

using T = FrameType;

// An edge piece is named after its side that touches the cell, so the piece above at (0, -1) is
// Bottom. Corners combine the side facing the cell horizontally with their own vertical position:
// (-1, -1) is TopRight.
TEST(FrameGenerator, SingleCellIsSurroundedByTheEightOffsetKinds) {
    const std::vector<FramePiece> expected = {
        {{-1, -1}, T::TopRight}, {{0, -1}, T::Bottom}, {{1, -1}, T::TopLeft}, {{-1, 0}, T::Right},
        {{1, 0}, T::Left},       {{-1, 1}, T::BottomRight}, {{0, 1}, T::Top}, {{1, 1}, T::BottomLeft},
    };
    EXPECT_EQ(FrameGenerator::GenerateFrame(IntGrid{{1}}), expected);
}

// Cells are visited row by row. The notch at (1, 0) lies right of the top cell and above the cell
// at (1, 1), and it stays Left because the top cell reaches it first.
TEST(FrameGenerator, LShapedBoardKeepsTheFirstKindOfSharedPositions) {
    // 1 0
    // 1 1
    const IntGrid board{{1, 0}, {1, 1}};
    const std::vector<FramePiece> expected = {
        {{-1, -1}, T::TopRight}, {{0, -1}, T::Bottom}, {{1, -1}, T::TopLeft},
        {{-1, 0}, T::Right},     {{1, 0}, T::Left},    // the notch, first seen from the top cell
        {{-1, 1}, T::BottomRight},                      // seen again from the cell below: kept as it was
        {{-1, 2}, T::BottomRight}, {{0, 2}, T::Top},   {{1, 2}, T::BottomLeft},
        {{2, 0}, T::TopLeft},    {{2, 1}, T::Left},    {{2, 2}, T::BottomLeft},
    };
    EXPECT_EQ(FrameGenerator::GenerateFrame(board), expected);
}

// The first cell yields seven pieces, since its right neighbour is board. The second adds only the
// three at x = 2, and (1, -1) stays TopLeft although it lies straight above the second cell.
TEST(FrameGenerator, TwoCellsInARowShareTheirMiddlePositions) {
    const std::vector<FramePiece> expected = {
        {{-1, -1}, T::TopRight}, {{0, -1}, T::Bottom}, {{1, -1}, T::TopLeft}, {{-1, 0}, T::Right},
        {{-1, 1}, T::BottomRight}, {{0, 1}, T::Top},   {{1, 1}, T::BottomLeft}, {{2, -1}, T::TopLeft},
        {{2, 0}, T::Left},       {{2, 1}, T::BottomLeft},
    };
    EXPECT_EQ(FrameGenerator::GenerateFrame(IntGrid{{1, 1}}), expected);
}

TEST(FrameGenerator, OnlyCellsHoldingOneAreFramedAndOnlyZerosBecomeFrame) {
    EXPECT_TRUE(FrameGenerator::GenerateFrame(IntGrid(3, 4, 0)).empty());
    EXPECT_TRUE(FrameGenerator::GenerateFrame(IntGrid()).empty());
    EXPECT_TRUE(FrameGenerator::GenerateFrame(IntGrid{{2, 2}}).empty());

    // The 2 is neither framed nor turned into a frame piece.
    const std::vector<FramePiece> expected = {
        {{-1, -1}, T::TopRight}, {{0, -1}, T::Bottom}, {{1, -1}, T::TopLeft}, {{-1, 0}, T::Right},
        {{-1, 1}, T::BottomRight}, {{0, 1}, T::Top},   {{1, 1}, T::BottomLeft},
    };
    // Position (1, 0) is absent from the expected list because its cell holds 2 and not 0.
    EXPECT_EQ(FrameGenerator::GenerateFrame(IntGrid{{1, 2}}), expected);
}

TEST(FrameGenerator, DetermineFrameTypesClassifiesByNeighbours) {
    const IntGrid board{{1, 0}, {1, 1}};
    std::vector<FramePiece> frame = FrameGenerator::GenerateFrame(board);
    // Changes kinds but neither order nor positions. The notch at (1, 0) has board to the left and
    // below with the corner between them filled, so it becomes Bottom; (-1, -1) touches board only
    // diagonally and falls back to Top.
    FrameGenerator::DetermineFrameTypes(frame, board);
    const std::vector<FramePiece> expected = {
        {{-1, -1}, T::Top},  {{0, -1}, T::Bottom}, {{1, -1}, T::Top}, {{-1, 0}, T::Right}, {{1, 0}, T::Bottom},
        {{-1, 1}, T::Right}, {{-1, 2}, T::Top},    {{0, 2}, T::Top},  {{1, 2}, T::Top},    {{2, 0}, T::Top},
        {{2, 1}, T::Left},   {{2, 2}, T::Top},
    };
    EXPECT_EQ(frame, expected);
}

TEST(FrameGenerator, DetermineFrameTypeRulesInOrder) {
    // Each case: a 3 x 3 field and the kind of a piece at its centre (1, 1).
    struct Case {
        IntGrid field;
        FrameType expected;
    };
    // A corner kind needs two adjoining sides with an empty cell between them. Otherwise above or
    // below wins over left or right, above wins over below, left wins over right, and Top is the
    // default.
    const Case cases[] = {
        {{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, T::Left},         // board on the left only
        {{{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}, T::Right},
        {{{0, 1, 0}, {0, 0, 0}, {0, 0, 0}}, T::Top},          // board above
        {{{0, 0, 0}, {0, 0, 0}, {0, 1, 0}}, T::Bottom},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 0}}, T::TopLeft},      // left and above, corner between them empty
        {{{1, 1, 0}, {1, 0, 0}, {0, 0, 0}}, T::Top},          // ... filled corner: no corner piece
        {{{0, 1, 0}, {0, 0, 1}, {0, 0, 0}}, T::TopRight},
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, T::BottomLeft},
        {{{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, T::BottomRight},
        {{{0, 1, 0}, {0, 0, 0}, {0, 1, 0}}, T::Top},          // above and below
        {{{0, 0, 0}, {1, 0, 1}, {0, 0, 0}}, T::Left},         // both sides
        {{{1, 0, 1}, {0, 0, 0}, {1, 0, 1}}, T::Top},          // diagonals alone decide nothing
        {{{0, 0, 0}, {0, 0, 2}, {0, 0, 0}}, T::Top},          // only 1 counts as board
    };
    for (const Case& c : cases) {
        // Starting from Right shows that a Top in the last rows is worked out and not just left
        // over.
        std::vector<FramePiece> frame = {{{1, 1}, T::Right}};
        FrameGenerator::DetermineFrameTypes(frame, c.field);
        EXPECT_EQ(frame[0].frameType, c.expected) << ToString(c.expected);
    }
    // Positions outside the field see only the cells that exist.
    std::vector<FramePiece> outside = {{{-1, 0}, T::Top}, {{0, -1}, T::Right}};
    // The piece at (-1, 0) finds the cell on its right, and the one at (0, -1) finds it below.
    // Both start with a different kind, so the change is visible.
    FrameGenerator::DetermineFrameTypes(outside, IntGrid{{1}});
    EXPECT_EQ(outside[0].frameType, T::Right);
    EXPECT_EQ(outside[1].frameType, T::Bottom);
}

TEST(FrameGenerator, VisualizationWidensToTheFrame) {
    const IntGrid single{{1}};
    // The frame reaches to -1 in both directions, so the drawing is shifted by one and the single
    // cell becomes the middle of a 3 x 3 picture.
    EXPECT_EQ(FrameGenerator::VisualizeGridWithFrame(single, FrameGenerator::GenerateFrame(single)),
              "□ □ □ \n"
              "□ █ □ \n"
              "□ □ □ \n");
    const IntGrid board{{1, 0}, {1, 1}};
    // Nothing lies at (2, -1), so the first row ends in a blank place that keeps it as wide as the
    // others.
    EXPECT_EQ(FrameGenerator::VisualizeGridWithFrame(board, FrameGenerator::GenerateFrame(board)),
              "□ □ □   \n"
              "□ █ □ □ \n"
              "□ █ █ □ \n"
              "□ □ □ □ \n");
    // Without a frame only the field is drawn; cells that are not 1 stay blank.
    EXPECT_EQ(FrameGenerator::VisualizeGridWithFrame(IntGrid{{1, 2}}, {}), "█   \n");
}

TEST(IntGrid, RejectsRaggedRowsAndOutsideCells) {
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THROW((IntGrid{{1, 0}, {1}}), std::invalid_argument);
    // Parentheses choose the constructor taking rows and columns; braces would list cell values.
    IntGrid grid(2, 3);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Columns(), 3);
    // The row comes first, so (1, 2) is the last cell of a 2 x 3 grid.
    grid.Set(1, 2, 7);
    EXPECT_EQ(grid.At(1, 2), 7);
    EXPECT_THROW(grid.At(2, 0), std::out_of_range);
    EXPECT_THROW(grid.At(0, -1), std::out_of_range);
}

}  // namespace
}  // namespace parlor
