#pragma once

#include <optional>

#include "Game/Core/Managers/GameManagerExtBase.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtModelContainer.h"

namespace parlor::columnsortext {

// Runs each level of the extended column sort on the command frame: the level is the container
// its set-up command built; the board widget plays the moves and hands the win over. Its
// difficulty is the sequence entry's, its report parameters column sort's.
class ColumnSortExtGameManager : public GameManagerExtBase<ColumnSortExtModelContainer> {
public:
    LevelDifficulty CurrentLevelDifficulty() const override;
    bool UseOldTutorial() const override { return false; }
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;
};

}  // namespace parlor::columnsortext
