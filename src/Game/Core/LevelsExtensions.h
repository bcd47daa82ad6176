#pragma once

#include "Game/Core/LevelDifficulty.h"

namespace parlor {

struct LevelsExtensions {
    // The difficulty of the 0-based level `index` of a generated run: Normal up to level number
    // `difficultyStartAtLevel` (when above 0), then every level number ending in 4 is Hard and
    // every one ending in 9 SuperHard.
    static LevelDifficulty ConvertIndexToDifficulty(int index, int difficultyStartAtLevel);
};

}  // namespace parlor
