/*
 * Pairs a reference to a goal's config with the player's progress and completion state; the target
 * itself stays in the config.
 */
#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTData.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalCompletionState.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfigReference.h"

namespace parlor {

// One served goal of the running daily-goals event.
struct DGEActiveGoalData : VTData {
    DGEGoalConfigReference Config;
    // May pass the goal's target.
    std::int32_t Progress = 0;
    DGEGoalCompletionState State = DGEGoalCompletionState::Incomplete;

    template <class V>
    void Fields(V& v) {
        v("Config", Config);
        v("Progress", Progress);
        v("State", State);
    }

    // Reads State alone: progress at the target does not make a goal complete until the progress
    // command sets the state.
    bool IsComplete() const { return State == DGEGoalCompletionState::Complete; }
    friend bool operator==(const DGEActiveGoalData& a, const DGEActiveGoalData& b) {
        return a.Config.Id() == b.Config.Id() && a.Progress == b.Progress && a.State == b.State;
    }
};

}  // namespace parlor
