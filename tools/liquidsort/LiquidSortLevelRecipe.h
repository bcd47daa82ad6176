#pragma once

#include <span>

#include "Game/Core/LevelDifficulty.h"

namespace parlor::liquidsort {

// What one level of the shipped sequence is made of. The generator turns a recipe and a seed into
// a board: `Colors` full bottles of four random units, `EmptyBottles` empty ones, `HiddenUnits`
// of the units below a bottle's top hidden, `VeiledBottles` of the full bottles under a random
// veil and `FrozenBottles` of the other full bottles frozen. `Label` is the difficulty the level's
// number gives (LiquidSortGameManager::CalculateDifficulty), which the HUD badge shows.
struct LiquidSortLevelRecipe {
    enum class Tutorial {
        None,
        // The hand-made first level: the hand shows one pour, then the marks guide the rest.
        FirstMove,
        // The marks that show where the selected bottle may pour, from the first tap on.
        PossibleTargets,
    };

    int Colors = 3;
    int EmptyBottles = 2;
    int HiddenUnits = 0;
    int VeiledBottles = 0;
    int FrozenBottles = 0;
    LevelDifficulty Label = LevelDifficulty::Normal;
    Tutorial Steps = Tutorial::None;

    // The recipes of the shipped sequence, first level first.
    static std::span<const LiquidSortLevelRecipe> Sequence();
};

}  // namespace parlor::liquidsort
