#pragma once

#include <cstdint>

#include "Game/Core/LevelDifficulty.h"
#include "Game/Core/MiniGameType.h"
#include "Game/Core/TutorialLevelBundleData.h"

namespace parlor {

// What the HUD shows of the level being played.
struct GameMenuScreenData {
    std::int32_t LevelIndex = 0;  // in its sequence, from 0
    parlor::LevelDifficulty LevelDifficulty = parlor::LevelDifficulty::Normal;
    TutorialLevelBundleData TutorialBundleData;  // all 0 outside a bundle
    std::int32_t AttemptsCount = 0;
    bool HasGradients = false;
    parlor::MiniGameType MinigameType = parlor::MiniGameType::TableSort;
};

}  // namespace parlor
