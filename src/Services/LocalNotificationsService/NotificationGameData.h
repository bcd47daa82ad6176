#pragma once

#include <functional>
#include <optional>

#include "Vantor/VTTimestamp.h"

namespace parlor {

// What the reminder rules read of the save. The service fills each source from the module that
// owns the data (lives from LivesDataProvider, the daily goals from DGEDataProvider, the streak
// from the save); an empty source (or one answering none) keeps its rule silent.
struct NotificationGameData {
    std::function<std::optional<int>()> CurrentLives;
    // Until lives are full again; none when they are full.
    std::function<std::optional<VTTimestamp::Ticks>()> TimeUntilFullLives;
    std::function<bool()> HasAnyCompletedDailyGoal;
    // Until the running daily-goals event ends, at this UTC time; none without one.
    std::function<std::optional<VTTimestamp::Ticks>(VTTimestamp::DateTime utcNow)> TimeUntilDailyGoalsEnd;
    // The login streak as stored in the save.
    std::function<std::optional<int>()> StoredLoginStreak;
};

}  // namespace parlor
