/*
 * Supplies liquid sort's level report parameters and its difficulty rule.
 */
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameManager.h"

#include "Game/Minigames/LiquidSort/Managers/LiquidSortLevelDataAnalytics.h"

namespace parlor::liquidsort {

std::optional<AnalyticsParameters> LiquidSortGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    const auto& container = ModelContainer();
    // Without a level there is nothing to report.
    if (!container) return std::nullopt;
    LiquidSortLevelDataAnalytics analytics(*container);
    return analytics.AdditionalParamsForAnalytics(status);
}

LevelDifficulty LiquidSortGameManager::CalculateDifficulty(std::int32_t levelIndex) {
    // Widened to 64 bits so that adding 1 cannot overflow at the largest index. Index 13 is level
    // 14 and hard, index 18 is level 19 and super hard, but index 3, level 4, is still normal.
    const std::int64_t number = static_cast<std::int64_t>(levelIndex) + 1;
    if (number < DifficultyStartLevel) return LevelDifficulty::Normal;
    if (number % 10 == 9) return LevelDifficulty::SuperHard;
    if (number % 10 == 4) return LevelDifficulty::Hard;
    return LevelDifficulty::Normal;
}

}  // namespace parlor::liquidsort
