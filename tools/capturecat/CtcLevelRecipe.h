#pragma once

#include <span>

#include "Game/Core/LevelDifficulty.h"

namespace parlor::capturecat {

// What one level of the shipped sequence is made of: a `Width` by `Height` floor with `Blocks`
// blocks of `Colors` colours, shapes of at most `MaxCells` cells and capacities up to
// `MaxCapacity`; `Locks` of the single blocks have an axis lock, `Boxes` cat boxes stand above
// the floor and `Groups` pairs of blocks move as one.
struct CtcLevelRecipe {
    enum class Tutorial {
        None,
        // The first level, drawn by hand for the two-phase onboarding.
        Onboarding,
    };

    int Width = 5;
    int Height = 5;
    int Blocks = 2;
    int Colors = 2;
    int MaxCells = 1;
    int MaxCapacity = 2;
    int Locks = 0;
    int Boxes = 0;
    int Groups = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
    Tutorial Steps = Tutorial::None;

    // The recipes of the shipped sequence, first level first.
    static std::span<const CtcLevelRecipe> Sequence();
};

}  // namespace parlor::capturecat
