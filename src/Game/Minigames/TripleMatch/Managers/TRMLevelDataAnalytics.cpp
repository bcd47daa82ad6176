/*
 * Fills in the report values of a won or lost level from its model container; without a container
 * nothing is added.
 */
#include "Game/Minigames/TripleMatch/Managers/TRMLevelDataAnalytics.h"

#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"

namespace parlor::triplematch {

void TRMLevelDataAnalytics::AddLevelWinParams(AnalyticsParameters& parameters) {
    if (!_modelContainer) return;
    parameters["time_left"] = static_cast<std::int64_t>(_modelContainer->IsTimeBasedLevel() ? _modelContainer->RemainingTimeInSeconds() : 0);
}

void TRMLevelDataAnalytics::AddLevelLoseParams(AnalyticsParameters& parameters) {
    if (!_modelContainer) return;
    const TRMModelContainer& level = *_modelContainer;
    parameters["lose_condition"] = std::string(level.IsTimeBasedLevel() && level.IsOutOfTime() ? "timer" : "tray");
    parameters["item_left"] = static_cast<std::int64_t>(level.Items.size());
    // Objectives still asking for 2 and 4 items give 6; finished ones have left the list and add
    // nothing.
    std::int64_t targets = 0;
    for (const auto& objective : level.Objectives) targets += objective->Count;
    parameters["target_left"] = targets;
}

}  // namespace parlor::triplematch
