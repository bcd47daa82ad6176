#pragma once

#include <cstdint>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/DailyGoalsEvent/AbstractDGEGoalConfig.h"
#include "Game/Modules/LevelProgression/SavedMiniGameType.h"

namespace parlor {

// Win Amount levels of MinigameType, or of any mini-game with AnyMinigame. The same record is
// one unit of progress: a won level hands one with Amount 1 and its mini-game to the progress
// command.
class DGEWinLevelGoalConfig final : public AbstractDGEGoalConfig {
public:
    static constexpr const char* Kind = "DGEWinLevelGoalConfig";

    MiniGameType MinigameType = MiniGameType::TableSort;
    bool AnyMinigame = false;
    std::int32_t Amount = 0;

    DGEWinLevelGoalConfig() = default;
    DGEWinLevelGoalConfig(MiniGameType minigameType, bool anyMinigame, std::int32_t amount)
        : MinigameType(minigameType), AnyMinigame(anyMinigame), Amount(amount) {}

    template <class V>
    void Fields(V& v) {
        v("GoalSprite", GoalSprite);
        SavedMiniGameType type{&MinigameType};
        v("MinigameType", type);
        v("AnyMinigame", AnyMinigame);
        v("Amount", Amount);
    }
    const char* KindName() const override { return Kind; }
    void ToJson(nlohmann::json& json) const override;

    // As a unit of progress: the sprite plays no part.
    friend bool operator==(const DGEWinLevelGoalConfig& a, const DGEWinLevelGoalConfig& b) {
        return a.MinigameType == b.MinigameType && a.AnyMinigame == b.AnyMinigame && a.Amount == b.Amount;
    }
};

}  // namespace parlor
