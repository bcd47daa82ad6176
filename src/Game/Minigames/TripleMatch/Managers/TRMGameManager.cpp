/*
 * Answers the analytics hook with parameters read from the current level's container, through a
 * reader built afresh for each call.
 */
#include "Game/Minigames/TripleMatch/Managers/TRMGameManager.h"

#include "Game/Minigames/TripleMatch/Managers/TRMLevelDataAnalytics.h"

namespace parlor::triplematch {

std::optional<AnalyticsParameters> TRMGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    TRMLevelDataAnalytics analytics(ModelContainer());
    return analytics.AdditionalParamsForAnalytics(status);
}

}  // namespace parlor::triplematch
