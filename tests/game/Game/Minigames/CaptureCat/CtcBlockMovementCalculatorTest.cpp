/*
 * Checks how far a block or a group may slide on small drawn boards. Most tests run a table: draw
 * the rows, put blocks on them, build the board, ask the calculator and compare a MovementResult,
 * which holds the offset reached and whether the walk was blocked. Rows are drawn from the top, so
 * the last string is y 0. Block 0 is the one that moves, and further blocks are obstacles or
 * members of its group.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Models/ICollisionContext.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"

namespace parlor::capturecat {
namespace {

using test::Block;
using test::BuildBoard;
using test::DrawLevel;

using test::R;
using test::B;

// Records every cell the walk asks about, to see the path it takes.
class RecordingContext final : public ICollisionContext {
public:
    // Keeps a reference only, so the board must outlive the recorder.
    explicit RecordingContext(const ICollisionContext& board) : _board(board) {}
    // Mutable because the context's questions are const methods.
    mutable std::vector<Vector2Int> Asked;
    // Only this question is recorded, once per cell and step, so a block of one cell leaves
    // exactly one entry for each step. The other questions are passed on unrecorded.
    bool IsFloor(Vector2Int pos) const override {
        Asked.push_back(pos);
        return _board.IsFloor(pos);
    }
    bool IsOccupiedByBlock(Vector2Int pos, const CtcBlockModel* b) const override { return _board.IsOccupiedByBlock(pos, b); }
    bool IsOccupiedByBlockExcept(Vector2Int pos, const BlockList* b) const override { return _board.IsOccupiedByBlockExcept(pos, b); }
    bool TryGetCatAt(Vector2Int pos, std::shared_ptr<CtcCatModel>& cat) const override { return _board.TryGetCatAt(pos, cat); }
    bool HasNonCapturedCatAt(Vector2Int pos) const override { return _board.HasNonCapturedCatAt(pos); }
    bool IsCatBoxAt(Vector2Int pos) const override { return _board.IsCatBoxAt(pos); }
    bool TryGetCatBoxOpeningAt(Vector2Int pos, std::shared_ptr<CtcCatBoxModel>& box) const override { return _board.TryGetCatBoxOpeningAt(pos, box); }
    const CatBoxList& GetAllCatBoxes() const override { return _board.GetAllCatBoxes(); }

private:
    const ICollisionContext& _board;
};

TEST(CtcBlockMovementCalculatorTest, AWalkStopsAtTheFirstCellItMayNotEnter) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> rows;
        std::vector<CtcBlock> blocks;
        Vector2Int delta;
        MovementResult expected;
        // Runs on the finished board just before the walk, for states a drawing cannot show, such
        // as a cat being captured or a block used up.
        std::function<void(CtcBoardModel&)> prepare = {};
    };
    // In "blocked after two of five" the floor ends after x 2, so the walk from 0 gives (2, 0) and
    // blocked. In the last case the upper cell has a free row, but the lower one would meet the
    // gap at x 2 on its second step, so the whole shape stops at (1, 0).
    const Case cases[] = {
        {"no request", {"..."}, {Block({{0, 0}}, R)}, {0, 0}, MovementResult::NoMovement()},
        {"blocked at the first step", {". ...."}, {Block({{0, 0}}, R)}, {5, 0}, MovementResult::Blocked()},
        {"blocked after two of five", {"... .."}, {Block({{0, 0}}, R)}, {5, 0}, {{2, 0}, true}},
        {"clear", {"......"}, {Block({{0, 0}}, R)}, {5, 0}, {{5, 0}, false}},
        {"passes an Idle cat of its colour", {".r.."}, {Block({{0, 0}}, R)}, {3, 0}, {{3, 0}, false}},
        {"stops before an Idle cat of another colour", {"..b."}, {Block({{0, 0}}, R)}, {3, 0}, {{1, 0}, true}},
        {"passes a captured cat of another colour", {"..b."}, {Block({{0, 0}}, R)}, {3, 0}, {{3, 0}, false},
         [](CtcBoardModel& board) { board.Cats()[0]->BeginCapture(); }},
        {"a cat box stops every block", {"..D."}, {Block({{0, 0}}, R)}, {3, 0}, {{1, 0}, true}},
        {"a live block stops it", {"...."}, {Block({{0, 0}}, R), Block({{2, 0}}, B)}, {3, 0}, {{1, 0}, true}},
        {"a block being destroyed stops none", {"...."}, {Block({{0, 0}}, R), Block({{2, 0}}, B)}, {3, 0}, {{3, 0}, false},
         [](CtcBoardModel& board) { board.GetBlockById(1)->DecrementCapacity(1); }},
        {"its own cells never stop it", {"....."}, {Block({{0, 0}, {1, 0}, {2, 0}}, R)}, {2, 0}, {{2, 0}, false}},
        {"a shape stops when one cell meets a wall", {"....", ".. ."}, {Block({{0, 0}, {0, 1}}, R)}, {3, 0}, {{1, 0}, true}},
    };
    for (const Case& c : cases) {
        CaptureCatLevelData level = DrawLevel(c.rows);
        // Floor under the boxes, so that only the box stops a block there.
        for (const CtcCatBox& box : level.CatBoxes) level.Floors.push_back({box.Position});
        level.Blocks = c.blocks;
        const auto board = BuildBoard(level);
        if (c.prepare) c.prepare(*board);
        CtcBlockMovementCalculator calculator;
        const auto block = board->GetBlockById(0);
        EXPECT_EQ(calculator.CalculateMovement(*block, block->Cells, c.delta, *board), c.expected) << c.name;
    }
}

// The group moves as one, so the first member to be stopped stops all. In the second case the red
// cat at (1, 1) lies ahead of the blue member at (0, 1); the result is (0, 0), though red's own
// row is clear.
TEST(CtcBlockMovementCalculatorTest, AGroupTestsEachCellWithItsOwnersColour) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> rows;
        MovementResult expected;
    };
    // A red block on the lower row, a blue one on the upper, side by side as one group.
    for (const Case& c : {Case{"a red cat under the red member", {"....", ".r.."}, {{3, 0}, false}},
                          Case{"a red cat under the blue member", {".r..", "...."}, {{0, 0}, true}},
                          Case{"a blue cat under the blue member", {"..b.", "...."}, {{3, 0}, false}}}) {
        CaptureCatLevelData level = DrawLevel(c.rows);
        level.Blocks = {Block({{0, 0}}, R, 1, 1), Block({{0, 1}}, B, 1, 1)};
        const auto board = BuildBoard(level);
        ICollisionContext::BlockList group;
        board->GetConnectedCombinedComponent(board->GetBlockById(0), group);
        // Makes sure that both blocks were collected; with one alone the cases would not test a
        // group.
        ASSERT_EQ(group.size(), 2u);
        CtcBlockMovementCalculator calculator;
        EXPECT_EQ(calculator.CalculateGroupMovement(&group, {3, 0}, *board), c.expected) << c.name;
    }
    // A null group is answered with no movement, not dereferenced.
    CtcBlockMovementCalculator calculator;
    const auto board = BuildBoard(DrawLevel({"."}));
    EXPECT_EQ(calculator.CalculateGroupMovement(nullptr, {1, 0}, *board), MovementResult::NoMovement());
}

TEST(CtcBlockMovementCalculatorTest, ADiagonalRequestWalksTheRoundedLine) {
    struct Case {
        Vector2Int delta;
        std::vector<Vector2Int> steps;
    };
    // There are as many steps as the longer axis has cells, each rounded to a cell. For (3, 2) the
    // points (1, 0.67), (2, 1.33) and (3, 2) give (1, 1), (2, 1) and (3, 2). For (2, 1) the tie at
    // (1, 0.5) goes to (1, 0). Negative requests mirror this.
    for (const Case& c : {Case{{2, 1}, {{1, 0}, {2, 1}}}, Case{{3, 2}, {{1, 1}, {2, 1}, {3, 2}}}, Case{{-3, -2}, {{-1, -1}, {-2, -1}, {-3, -2}}}}) {
        CaptureCatLevelData level = DrawLevel({"........", "........", "........", "........", "........"});
        // From (4, 2) on a board of 8 by 5 the longest requests end at (7, 4) and (1, 0), just
        // inside, so nothing cuts the path short.
        level.Blocks = {Block({{4, 2}}, R)};
        const auto board = BuildBoard(level);
        RecordingContext recording(*board);
        CtcBlockMovementCalculator calculator;
        const auto block = board->GetBlockById(0);
        EXPECT_EQ(calculator.CalculateMovement(*block, block->Cells, c.delta, recording), (MovementResult{c.delta, false}));
        std::vector<Vector2Int> steps;
        // Turns board cells back into offsets from the start at (4, 2).
        for (Vector2Int asked : recording.Asked) steps.push_back({asked.x - 4, asked.y - 2});
        EXPECT_EQ(steps, c.steps) << c.delta.x << "," << c.delta.y;
    }
}

TEST(CtcBlockMovementCalculatorTest, TheSafeStopRestsOffEveryCatNotYetCaptured) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> rows;
        Vector2Int start;
        Vector2Int delta;
        MovementResult expected;
    };
    // Cats on the row are made BeingCaptured first, as under a block that just took them.
    const Case cases[] = {
        {"walks back to the first clear cell", {"...rr.."}, {4, 0}, {1, 0}, {{-2, 0}, false}},
        {"at most five cells back", {"rrrrrrr."}, {6, 0}, {1, 0}, MovementResult::Blocked()},
        {"back is stopped by a wall", {"  rrr.."}, {4, 0}, {1, 0}, MovementResult::Blocked()},
        {"no direction to walk back in", {"..r.."}, {2, 0}, {0, 0}, MovementResult::Blocked()},
        {"forward stops before a cat", {"....r."}, {0, 0}, {5, 0}, {{3, 0}, true}},
        {"forward all the way", {"......"}, {0, 0}, {5, 0}, {{5, 0}, false}},
    };
    for (const Case& c : cases) {
        CaptureCatLevelData level = DrawLevel(c.rows);
        level.Blocks = {Block({c.start}, R)};
        const auto board = BuildBoard(level);
        // A plain walk passes cats in this state; the safe stop must still not rest on them.
        for (const auto& cat : board->Cats()) cat->BeginCapture();
        CtcBlockMovementCalculator calculator;
        const auto block = board->GetBlockById(0);
        EXPECT_EQ(calculator.CalculateMovementSafeStop(*block, block->Cells, c.delta, *board, 5), c.expected) << c.name;
        // A group of one has to give the same answer as the block alone.
        ICollisionContext::BlockList group{block};
        EXPECT_EQ(calculator.CalculateGroupMovementSafeStop(&group, c.delta, *board, 5), c.expected) << c.name << " (as a group)";
    }
}

TEST(CtcBlockMovementCalculatorTest, OverlapThresholdAndAxisLock) {
    CtcBlockMovementCalculator calculator;
    const float half = CtcBlockMovementCalculator::CalculateOverlapPercentage({0.5f, 0}, {0, 0}, 1.0f);
    EXPECT_FLOAT_EQ(half, 0.5f);
    // The threshold itself is not enough: exactly half does not capture, 0.51 does.
    EXPECT_FALSE(calculator.ExceedsCaptureThreshold(half));
    EXPECT_TRUE(calculator.ExceedsCaptureThreshold(0.51f));
    // The larger of the two distances decides: 1 - 0.7 = 0.3, where multiplying the axes would
    // give 0.8 * 0.3 = 0.24. Two cells away the result stays at 0 and does not go negative.
    EXPECT_FLOAT_EQ(CtcBlockMovementCalculator::CalculateOverlapPercentage({0.2f, 0.7f}, {0, 0}, 1.0f), 0.3f);
    EXPECT_FLOAT_EQ(CtcBlockMovementCalculator::CalculateOverlapPercentage({2, 0}, {0, 0}, 1.0f), 0.0f);

    EXPECT_EQ(CtcBlockMovementCalculator::ApplyAxisLock({2, 3}, CtcOrientation::Horizontal), (Vector2Int{2, 0}));
    EXPECT_EQ(CtcBlockMovementCalculator::ApplyAxisLock({2, 3}, CtcOrientation::Vertical), (Vector2Int{0, 3}));
    EXPECT_EQ(CtcBlockMovementCalculator::ApplyAxisLock({2, 3}, std::nullopt), (Vector2Int{2, 3}));
}

}  // namespace
}  // namespace parlor::capturecat
