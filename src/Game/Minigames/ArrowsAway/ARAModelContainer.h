#pragma once

#include <cstdint>
#include <memory>

#include "Game/Containers/AbstractMinigameTimeBasedModelContainer.h"
#include "Game/Minigames/ArrowsAway/Models/ARAGridModel.h"

namespace parlor::arrowsaway {

class ARAConfig;
class ARALevelData;

// The state of one running arrows-away level; never stored. The level's commands are its only
// writers.
class ARAModelContainer final : public AbstractMinigameTimeBasedModelContainer {
public:
    const ARAConfig* Config = nullptr;
    std::shared_ptr<const ARALevelData> LevelData;
    std::shared_ptr<ARAGridModel> Grid;
    std::int32_t AttemptsLeft = 0;
    std::int32_t AttemptsTotal = 0;
    // The show-grid booster's helper lines are on until the next launch.
    bool ShowGrid = false;
    // Taps reported to analytics so far.
    std::int32_t TouchNumber = 0;

    const IMiniGameLevelData* LevelDataInterface() const override;
    // Timed when the level's limit is above 0.
    bool IsTimeBasedLevel() const override;
    // A timed level whose started clock has run out.
    bool HasTimedOut() const { return IsTimeBasedLevel() && HasTimerStarted() && IsOutOfTime(); }
};

}  // namespace parlor::arrowsaway
