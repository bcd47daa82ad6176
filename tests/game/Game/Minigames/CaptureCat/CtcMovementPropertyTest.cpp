/*
 * Plays up to 40 random slides on each of 300 random boards and checks the board after every slide
 * that is played. The movement calculator only answers how far a slide may go; the test adds that
 * answer to the cells itself, so a wrong answer shows up as a broken board. Blocks keep their new
 * places from slide to slide, so later slides start from crowded or unusual positions. The
 * generator has a fixed seed, so a failing board and slide number can be reached again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "CtcLevelFixture.h"
#include "CtcRandomLevel.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelValidator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"

namespace parlor::capturecat {
namespace {

TEST(CtcMovementPropertyTest, SlidesTheCalculatorAllowsKeepEveryBlockWholeAndClear) {
    std::mt19937 rng(20261228);
    for (int board = 0; board < 300; ++board) {
        const CaptureCatLevelData level = test::RandomLevel(rng);
        ASSERT_TRUE(CaptureCatLevelValidator::Validate(level).empty());
        const auto model = test::BuildBoard(level);
        std::vector<std::vector<Vector2Int>> shapes;
        // Stored in the order of Blocks() but read back by Id below, so Ids have to count up from
        // 0 in that order.
        for (const auto& block : model->Blocks()) shapes.push_back(test::Normalised(block->Cells));
        CtcBlockMovementCalculator calculator;
        // With no blocks the pick below would ask for the range 0 to -1, which the distribution
        // does not allow.
        if (model->Blocks().empty()) continue;
        for (int slide = 0; slide < 40; ++slide) {
            auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
            const auto& block = model->Blocks()[static_cast<std::size_t>(pick(0, static_cast<int>(model->Blocks().size()) - 1))];
            // Gone blocks stay in Blocks() and can still be drawn; such a draw uses up one of the
            // 40 slides.
            if (block->IsGone()) continue;
            const Vector2Int delta{pick(-4, 4), pick(-4, 4)};
            ICollisionContext::BlockList moving;
            model->GetConnectedCombinedComponent(block, moving);
            const bool asGroup = block->IsCombined();
            // Half of the slides take the safe-stop variant, so all four calculator calls face the
            // same checks.
            const bool safe = pick(0, 1) == 0;
            MovementResult result;
            if (asGroup)
                result = safe ? calculator.CalculateGroupMovementSafeStop(&moving, delta, *model, 5) : calculator.CalculateGroupMovement(&moving, delta, *model);
            else
                result = safe ? calculator.CalculateMovementSafeStop(*block, block->Cells, delta, *model, 5)
                              : calculator.CalculateMovement(*block, block->Cells, delta, *model);
            // Every member moves by the same ActualDelta, which keeps a group together.
            for (const auto& member : moving)
                for (Vector2Int& cell : member->Cells) cell = {cell.x + result.ActualDelta.x, cell.y + result.ActualDelta.y};
            // Now and then a block starts its destruction, and stops being an obstacle.
            if (pick(0, 15) == 0) block->DecrementCapacity(block->Capacity());

            std::set<Vector2Int> covered;
            for (const auto& live : model->Blocks()) {
                // Compared before gone blocks are skipped, so they must keep their shape too. Cell
                // order counts: {3,2},{4,2} becomes {0,0},{1,0}.
                ASSERT_EQ(test::Normalised(live->Cells), shapes[static_cast<std::size_t>(live->Id)]) << "board " << board << " slide " << slide;
                if (live->IsGone()) continue;
                for (Vector2Int cell : live->Cells) {
                    ASSERT_TRUE(model->IsFloor(cell)) << "board " << board << " slide " << slide;
                    ASSERT_FALSE(model->IsCatBoxAt(cell)) << "board " << board << " slide " << slide;
                    ASSERT_TRUE(covered.insert(cell).second) << "two live blocks share a cell; board " << board << " slide " << slide;
                    std::shared_ptr<CtcCatModel> cat;
                    if (model->TryGetCatAt(cell, cat)) {
                        ASSERT_EQ(cat->Color, live->Color) << "a block rests on a cat of another colour; board " << board;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace parlor::capturecat
