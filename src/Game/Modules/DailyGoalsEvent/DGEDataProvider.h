#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"
#include "Game/Modules/DailyGoalsEvent/DGEEventConfig.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventDataProvider.h"

namespace parlor {

class DailyGoalsEventModelContainer;
class DGEGoalConfig;

// The read side of the daily-goals event: its goals, their targets and order, and (from the
// personal-event base) whether the player takes part in one and how long it has left.
class DGEDataProvider final : public AbstractPersonalEventDataProvider<DGEEventConfig> {
public:
    void UpdateContainers() override;

    // Null while no daily-goals event runs.
    const DailyGoalsEventModelContainer* Container() const { return _container.get(); }
    // The goals in serving order; empty without an event.
    const std::vector<DGEActiveGoalData>& GetGoals() const;
    // A copy of the goals in display order: the unique goal first, then incomplete before
    // complete, then the one furthest from its target first; ties keep the serving order. A goal
    // whose config is gone comes last among those of its completion state.
    std::vector<DGEActiveGoalData> GetSortedGoals() const;
    // The count at which the goal completes. std::logic_error "Invalid goal type: ..." for a
    // config without a goal part.
    std::int32_t GetGoalTarget(const DGEGoalConfig& config) const;
    // The goal's config; std::logic_error when it is not loaded (load drops such goals).
    const DGEGoalConfig& GetGoalConfig(const DGEActiveGoalData& goal) const;
    // The goal's config; null when it is not loaded.
    const DGEGoalConfig* TryGetGoalConfig(const DGEActiveGoalData& goal) const;

    bool AreAllGoalsComplete() const;
    bool HasAnyCompletedGoal() const;
    // Some incomplete goal asks for wins of exactly this mini-game (not of any mini-game).
    bool HasIncompleteGoal(MiniGameType miniGameTypeFilter) const;

private:
    // Sorting key: what is left to the target, less how many times over it the goal went.
    std::int32_t GetProgressPercent(const DGEActiveGoalData& goal) const;

    std::shared_ptr<DailyGoalsEventModelContainer> _container;
};

}  // namespace parlor
