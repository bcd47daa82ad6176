/*
 * Makes random capture-cat levels for property tests, with a helper that compares block shapes
 * regardless of place. A level is built in a fixed order: floor and boxes, then cats on floor
 * cells, then blocks on floor cells that are still free. Every random choice draws from the
 * caller's generator, so the same generator state gives the same level.
 */
#pragma once

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "CtcLevelFixture.h"
#include "Game/Minigames/CaptureCat/Utils/CtcCellUtils.h"

namespace parlor::capturecat::test {

// Shapes up to four cells, as offsets from their first cell.
inline const std::vector<std::vector<Vector2Int>> Shapes{
    {{0, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {1, 0}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// Shifts the cells so their lowest x and y become 0 and keeps their order: {3,5},{4,5} becomes
// {0,0},{1,0}.
inline std::vector<Vector2Int> Normalised(const std::vector<Vector2Int>& cells) {
    const auto [low, high] = CtcCellUtils::GetBounds(cells);
    std::vector<Vector2Int> out;
    for (Vector2Int c : cells) out.push_back({c.x - low.x, c.y - low.y});
    return out;
}

// A random board the validator accepts: holes in the floor, boxes, cats of three colours, and
// blocks placed where nothing stands, some of them in groups.
inline CaptureCatLevelData RandomLevel(std::mt19937& rng) {
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    CaptureCatLevelData level;
    const int w = pick(3, 8);
    const int h = pick(3, 8);
    // Cells taken by a box, a cat or a block. Holes are not listed here; they are ruled out by
    // being absent from the floor.
    std::set<Vector2Int> used;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            // Of twenty equally likely rolls, one leaves a hole, one places a box and eighteen lay
            // floor.
            const int roll = pick(0, 19);
            if (roll == 0) continue;  // a hole
            if (roll == 1) {
                level.CatBoxes.push_back(CtcCatBox{{x, y}, static_cast<CtcDirection>(pick(0, 3)), {}, CtcCatBoxState::Idle});
                for (int n = pick(0, 3); n > 0; --n)
                    level.CatBoxes.back().Cats.push_back({{}, static_cast<CtcColor>(1 + 2 * pick(0, 1)), CtcCatState::Idle});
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
    // The tries are capped because a crowded board may have no room left. The level can therefore
    // end with fewer blocks than wanted, or none.
    for (int tries = 0; tries < 60 && static_cast<int>(level.Blocks.size()) < wanted; ++tries) {
        const auto& shape = Shapes[static_cast<std::size_t>(pick(0, static_cast<int>(Shapes.size()) - 1))];
        const Vector2Int at{pick(0, w - 1), pick(0, h - 1)};
        std::vector<Vector2Int> cells;
        for (Vector2Int s : shape) cells.push_back({at.x + s.x, at.y + s.y});
        // Cells beyond the board's edge are not floor either, so this also rejects shapes that
        // stick out.
        if (!std::ranges::all_of(cells, [&](Vector2Int c) { return floors.contains(c) && !used.contains(c); })) continue;
        for (Vector2Int c : cells) used.insert(c);
        // One block in three joins group 1, whatever its colour or distance from the others.
        level.Blocks.push_back(test::Block(cells, colors[pick(0, 2)], pick(1, 3), pick(0, 2) == 0 ? 1 : 0));
    }
    return level;
}

}  // namespace parlor::capturecat::test
