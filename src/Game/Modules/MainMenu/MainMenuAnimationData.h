#pragma once

#include <cstdint>

#include "Game/Core/LevelDifficulty.h"

namespace parlor {

// What the main menu's presenter hands its screen and grid on each set-up: only RewardsDelta, the
// stars gained since the menu was last set up, is filled and read.
struct MainMenuAnimationData {
    std::int32_t LevelsTotal = 0;
    std::int32_t LevelsDelta = 0;
    LevelDifficulty Difficulty = LevelDifficulty::Normal;
    LevelDifficulty NextDifficulty = LevelDifficulty::Normal;
    std::int32_t RewardsDelta = 0;
    std::int32_t RewardsCount = 0;
    std::int32_t RewardsTotal = 0;
    std::int32_t RecipesDelta = 0;
    std::int32_t RecipesCount = 0;
};

}  // namespace parlor
