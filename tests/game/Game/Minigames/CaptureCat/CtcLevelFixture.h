#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Models/CtcBoardModel.h"

namespace parlor::capturecat::test {

// Short colour names for board drawings in the tables.
inline constexpr CtcColor R = CtcColor::Red;
inline constexpr CtcColor B = CtcColor::Blue;
inline constexpr CtcColor G = CtcColor::Green;

// A level drawn as rows, the top row first (y counts upward, so the last row is y = 0):
//   '.' floor, ' ' no floor, 'r' 'b' 'g' an Idle red / blue / green cat on floor,
//   'U' 'D' 'L' 'R' a cat box opening up / down / left / right (no floor under it).
// Blocks and box queues are added after.
inline CaptureCatLevelData DrawLevel(std::initializer_list<const char*> rows) {
    CaptureCatLevelData level;
    const int height = static_cast<int>(rows.size());
    int y = height - 1;
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            const char c = row[x];
            const Vector2Int cell{x, y};
            const auto box = [&](CtcDirection d) { level.CatBoxes.push_back(CtcCatBox{cell, d, {}, CtcCatBoxState::Idle}); };
            switch (c) {
                case 'U': box(CtcDirection::Up); continue;
                case 'D': box(CtcDirection::Down); continue;
                case 'L': box(CtcDirection::Left); continue;
                case 'R': box(CtcDirection::Right); continue;
                case ' ': continue;
                default: break;
            }
            level.Floors.push_back({cell});
            if (c == 'r') level.Cats.push_back({cell, CtcColor::Red, CtcCatState::Idle});
            if (c == 'b') level.Cats.push_back({cell, CtcColor::Blue, CtcCatState::Idle});
            if (c == 'g') level.Cats.push_back({cell, CtcColor::Green, CtcCatState::Idle});
        }
        --y;
    }
    return level;
}

inline CtcBlock Block(std::vector<Vector2Int> cells, CtcColor color, int capacity = 1, int group = 0) {
    CtcBlock block;
    block.Cells = std::move(cells);
    block.Color = color;
    block.Capacity = capacity;
    block.CombinedGroupId = group;
    return block;
}

inline CtcBlock Locked(CtcBlock block, CtcOrientation axis) {
    block.Gimmicks = std::vector<CtcGimmick>{{CtcGimmickType::AxisLock, axis}};
    return block;
}

inline std::shared_ptr<CtcBoardModel> BuildBoard(const CaptureCatLevelData& level) {
    auto board = std::make_shared<CtcBoardModel>();
    board->InitializeFromLevel(level);
    return board;
}

}  // namespace parlor::capturecat::test
