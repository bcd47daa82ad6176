/*
 * Answers two questions about the running level: its difficulty, from the meta-game's progression,
 * and its report parameters, counted from the level's container.
 */
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameManager.h"

#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtLevelDataAnalytics.h"
#include "Game/Modules/LevelProgression/LevelProgressionModel.h"

namespace parlor::columnsortext {

LevelDifficulty ColumnSortExtGameManager::CurrentLevelDifficulty() const {
    auto meta = ModelContainerService ? ModelContainerService->GetContainer<GameMetaModelContainer>() : nullptr;
    // The nullopt branch makes this expression a temporary, which the const reference keeps alive.
    // A missing service, container or entry all end in Normal.
    const auto& entry = meta ? meta->LevelProgressionModel.CurrentlyPlayingSequenceEntry : std::nullopt;
    return entry ? entry->Difficulty : LevelDifficulty::Normal;
}

std::optional<AnalyticsParameters> ColumnSortExtGameManager::CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) {
    const auto& container = ModelContainer();
    if (!container) return std::nullopt;
    ColumnSortExtLevelDataAnalytics analytics(*container);
    return analytics.AdditionalParamsForAnalytics(status);
}

}  // namespace parlor::columnsortext
