#pragma once

#include <cstdint>
#include <optional>

#include "Game/Core/Managers/GameManagerExtBase.h"
#include "Game/Minigames/LiquidSort/Models/LiquidSortModelContainer.h"

namespace parlor::liquidsort {

// Runs each liquid-sort level on the command frame: the level is the container its set-up
// command built; the frame does the rest. Liquid sort adds its difficulty rule and its level
// report parameters.
class LiquidSortGameManager : public GameManagerExtBase<LiquidSortModelContainer> {
public:
    // From this level number on, levels ending in 4 are hard and those ending in 9 super hard.
    static constexpr std::int32_t DifficultyStartLevel = 14;

    LevelDifficulty CurrentLevelDifficulty() const override { return CalculateDifficulty(CurrentLevelIndex()); }
    bool UseOldTutorial() const override { return false; }
    // "obstaclesPresent" and the bottle counts at the start; nothing for the other statuses.
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;

    // The difficulty of the level at this 0-based index (its number is index + 1).
    static LevelDifficulty CalculateDifficulty(std::int32_t levelIndex);
};

}  // namespace parlor::liquidsort
