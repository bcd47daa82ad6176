#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelValidator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"

namespace parlor::capturecat {
namespace {

// Shapes up to four cells, as offsets from their first cell.
const std::vector<std::vector<Vector2Int>> Shapes{
    {{0, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {1, 0}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

std::vector<Vector2Int> Normalised(const std::vector<Vector2Int>& cells) {
    const auto [low, high] = CtcCellUtils::GetBounds(cells);
    std::vector<Vector2Int> out;
    for (Vector2Int c : cells) out.push_back({c.x - low.x, c.y - low.y});
    return out;
}

// A random board the validator accepts: holes in the floor, boxes, cats of three colours, and
// blocks placed where nothing stands, some of them in groups.
CaptureCatLevelData RandomLevel(std::mt19937& rng) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    CaptureCatLevelData level;
    const int w = pick(3, 8);
    const int h = pick(3, 8);
    std::set<Vector2Int> used;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const int roll = pick(0, 19);
            if (roll == 0) continue;  // a hole
            if (roll == 1) {
                level.CatBoxes.push_back(CtcCatBox{{x, y}, static_cast<CtcDirection>(pick(0, 3)), {}, CtcCatBoxState::Idle});
                used.insert({x, y});
                continue;
            }
            level.Floors.push_back({{x, y}});
        }
    const CtcColor colors[] = {CtcColor::Red, CtcColor::Blue, CtcColor::Green};
    for (const CtcFloor& floor : level.Floors)
        if (pick(0, 5) == 0) {
            level.Cats.push_back({floor.Position, colors[pick(0, 2)], CtcCatState::Idle});
            used.insert(floor.Position);
        }
    std::set<Vector2Int> floors;
    for (const CtcFloor& floor : level.Floors) floors.insert(floor.Position);
    const int wanted = pick(1, 7);
    for (int tries = 0; tries < 60 && static_cast<int>(level.Blocks.size()) < wanted; ++tries) {
        const auto& shape = Shapes[static_cast<std::size_t>(pick(0, static_cast<int>(Shapes.size()) - 1))];
        const Vector2Int at{pick(0, w - 1), pick(0, h - 1)};
        std::vector<Vector2Int> cells;
        for (Vector2Int s : shape) cells.push_back({at.x + s.x, at.y + s.y});
        if (!std::ranges::all_of(cells, [&](Vector2Int c) { return floors.contains(c) && !used.contains(c); })) continue;
        for (Vector2Int c : cells) used.insert(c);
        level.Blocks.push_back(test::Block(cells, colors[pick(0, 2)], pick(1, 3), pick(0, 2) == 0 ? 1 : 0));
    }
    return level;
}

TEST(CtcMovementPropertyTest, SlidesTheCalculatorAllowsKeepEveryBlockWholeAndClear) {
    std::mt19937 rng(20261228);
    for (int board = 0; board < 300; ++board) {
        const CaptureCatLevelData level = RandomLevel(rng);
        ASSERT_TRUE(CaptureCatLevelValidator::Validate(level).empty());
        const auto model = test::BuildBoard(level);
        std::vector<std::vector<Vector2Int>> shapes;
        for (const auto& block : model->Blocks()) shapes.push_back(Normalised(block->Cells));
        CtcBlockMovementCalculator calculator;
        if (model->Blocks().empty()) continue;
        for (int slide = 0; slide < 40; ++slide) {
            auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
            const auto& block = model->Blocks()[static_cast<std::size_t>(pick(0, static_cast<int>(model->Blocks().size()) - 1))];
            if (block->IsGone()) continue;
            const Vector2Int delta{pick(-4, 4), pick(-4, 4)};
            ICollisionContext::BlockList moving;
            model->GetConnectedCombinedComponent(block, moving);
            const bool asGroup = block->IsCombined();
            const bool safe = pick(0, 1) == 0;
            MovementResult result;
            if (asGroup)
                result = safe ? calculator.CalculateGroupMovementSafeStop(&moving, delta, *model, 5) : calculator.CalculateGroupMovement(&moving, delta, *model);
            else
                result = safe ? calculator.CalculateMovementSafeStop(*block, block->Cells, delta, *model, 5)
                              : calculator.CalculateMovement(*block, block->Cells, delta, *model);
            for (const auto& member : moving)
                for (Vector2Int& cell : member->Cells) cell = {cell.x + result.ActualDelta.x, cell.y + result.ActualDelta.y};
            // Now and then a block starts its destruction, and stops being an obstacle.
            if (pick(0, 15) == 0) block->DecrementCapacity(block->Capacity());

            std::set<Vector2Int> covered;
            for (const auto& live : model->Blocks()) {
                ASSERT_EQ(Normalised(live->Cells), shapes[static_cast<std::size_t>(live->Id)]) << "board " << board << " slide " << slide;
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
