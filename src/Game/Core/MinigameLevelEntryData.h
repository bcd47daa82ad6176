#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Core/LevelDifficulty.h"

namespace parlor {

// The level about to be played, handed from the level start to the game manager; never saved.
struct MinigameLevelEntryData : VTData {
    bool SkipReward = false;
    LevelDifficulty Difficulty = LevelDifficulty::Normal;
    std::int32_t PlayOnCount = 0;
    // Whether the start took a life (none is taken while infinite lives run); a win gives back
    // only a life that was taken.
    bool TookLife = false;
    std::shared_ptr<IMiniGameLevelData> LevelData;
};

}  // namespace parlor
