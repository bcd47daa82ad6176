/*
 * Adds arrows away's figures to the win and lose analytics. A win reports the attempts left, a
 * loss the arrows that stayed and went, and both carry booster use as a JSON string. Without a
 * model container neither adds anything.
 */
#include "Game/Minigames/ArrowsAway/Managers/ARALevelDataAnalytics.h"

#include <nlohmann/json.hpp>

#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"

namespace parlor::arrowsaway {

std::string ARALevelDataAnalytics::BoostersUsedJson(const BoosterUsage& boosters) {
    // Made an object up front, so that no boosters gives {} and not null.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [name, count] : boosters) json[name] = count;
    return json.dump();
}

void ARALevelDataAnalytics::AddLevelWinParams(AnalyticsParameters& parameters) {
    if (!_modelContainer) return;
    parameters["tries_remaining"] = static_cast<std::int64_t>(_modelContainer->AttemptsLeft);
    parameters["boosters_used"] = BoostersUsedJson(_boosters);
}

void ARALevelDataAnalytics::AddLevelLoseParams(AnalyticsParameters& parameters) {
    if (!_modelContainer) return;
    // Both counts become signed before the subtraction, which keeps it out of unsigned arithmetic.
    // With 12 arrows in the level and 5 on the grid, 7 are reported as exited.
    const auto remaining = static_cast<std::int64_t>(_modelContainer->Grid ? _modelContainer->Grid->Arrows().size() : 0);
    const auto total = static_cast<std::int64_t>(_modelContainer->LevelData ? _modelContainer->LevelData->Arrows.size() : 0);
    parameters["arrows_remaining"] = remaining;
    parameters["arrows_exited"] = total - remaining;
    parameters["boosters_used"] = BoostersUsedJson(_boosters);
}

}  // namespace parlor::arrowsaway
