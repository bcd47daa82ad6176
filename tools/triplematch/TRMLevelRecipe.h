#pragma once

#include <span>

#include "Game/Core/LevelDifficulty.h"
#include "Game/Minigames/TripleMatch/Levels/TRMItemCategory.h"

namespace parlor::triplematch {

// What one level of the shipped sequence is made of: the difficulty the formula turns into the
// generation parameters, the item range, kinds, objectives and categories handed to it, and the
// clock.
struct TRMLevelRecipe {
    enum class Tutorial {
        None,
        // Collect the highlighted kind, then look at the objectives.
        Collect,
        // Look at the timer.
        Timer,
    };

    float Difficulty = 0;
    int ItemsMin = 30;
    int ItemsMax = 60;
    int Types = 3;
    int Targets = 1;
    TRMItemCategory Categories = TRMItemCategory::Food;
    int TimeLimit = 120;
    LevelDifficulty Label = LevelDifficulty::Normal;
    Tutorial Steps = Tutorial::None;

    // The recipes of the shipped sequence, first level first.
    static std::span<const TRMLevelRecipe> Sequence();
};

}  // namespace parlor::triplematch
