#pragma once

#include <optional>

#include "Game/Core/Managers/GameManagerExtBase.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"

namespace parlor::triplematch {

// Runs each triple-match level on the command frame: the level is the container its set-up
// command built; triple match adds its level report parameters.
class TRMGameManager : public GameManagerExtBase<TRMModelContainer> {
public:
    bool UseOldTutorial() const override { return false; }
    // "time_left" on a win; "lose_condition", "item_left", "target_left" on a loss or an abandon.
    std::optional<AnalyticsParameters> CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus status) override;
};

}  // namespace parlor::triplematch
