#pragma once

#include <cstdint>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/DailyGoalsEvent/AbstractDGEGoalCondition.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

namespace parlor {

// Holds while the unlocked mini-game's level index lies between the bounds (a maximum of 0 has
// no upper bound).
class DGEMinigameLevelCondition final : public AbstractDGEGoalCondition {
public:
    static constexpr const char* Kind = "DGEMinigameLevelCondition";

    MiniGameType MinigameType = MiniGameType::TableSort;
    std::int32_t RequiredLevelIndexMin = 0;
    std::int32_t RequiredLevelIndexMax = 0;

    template <class V>
    void Fields(V& v) {
        SavedMiniGameType type{&MinigameType};
        v("MinigameType", type);
        v("RequiredLevelIndexMin", RequiredLevelIndexMin);
        v("RequiredLevelIndexMax", RequiredLevelIndexMax);
    }
    const char* KindName() const override { return Kind; }
    void ToJson(nlohmann::json& json) const override;
};

}  // namespace parlor
