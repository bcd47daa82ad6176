/*
 * Describes as plain data, under its own Kind name, which mini-game a goal needs unlocked before
 * it may be served.
 */
#pragma once

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/DailyGoalsEvent/AbstractDGEGoalCondition.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

namespace parlor {

// Holds once the mini-game is in the collection and unlocked.
class DGEUnlockedGameCondition final : public AbstractDGEGoalCondition {
public:
    static constexpr const char* Kind = "DGEUnlockedGameCondition";

    MiniGameType MinigameType = MiniGameType::TableSort;

    template <class V>
    void Fields(V& v) {
        // Points at the member, so a visitor reaches MinigameType itself through this short-lived
        // wrapper.
        SavedMiniGameType type{&MinigameType};
        v("MinigameType", type);
    }
    const char* KindName() const override { return Kind; }
    void ToJson(nlohmann::json& json) const override;
};

}  // namespace parlor
