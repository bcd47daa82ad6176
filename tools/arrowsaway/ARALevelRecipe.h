#pragma once

#include <span>

#include "Game/Core/LevelDifficulty.h"

namespace parlor::arrowsaway {

// What one level of the shipped sequence is made of: a `Width` by `Height` grid with about
// `Arrows` arrows of `MinLength` to `MaxLength` cells, and `TimeLimit` seconds (0: untimed).
struct ARALevelRecipe {
    enum class Tutorial {
        None,
        // The first level: the hand points at a free arrow, then a step shows the pinch.
        FirstTap,
    };

    int Width = 4;
    int Height = 4;
    int Arrows = 3;
    int MinLength = 2;
    int MaxLength = 3;
    int TimeLimit = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
    Tutorial Steps = Tutorial::None;

    // The recipes of the shipped sequence, first level first.
    static std::span<const ARALevelRecipe> Sequence();
};

}  // namespace parlor::arrowsaway
