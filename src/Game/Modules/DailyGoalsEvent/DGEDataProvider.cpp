/*
 * Answers questions about the running goals from the model container that UpdateContainers
 * fetches, looking up each goal's config by id when it is needed. Nothing derived is stored, so
 * targets and order follow the current goals on each call. GetSortedGoals builds on the target,
 * which for an AllGoals goal depends in turn on the other served goals.
 */
#include "Game/Modules/DailyGoalsEvent/DGEDataProvider.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "Game/Modules/DailyGoalsEvent/DGECompleteGoalsGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEWinLevelGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DailyGoalsEventModelContainer.h"

namespace parlor {

void DGEDataProvider::UpdateContainers() {
    AbstractPersonalEventDataProvider::UpdateContainers();
    _container = _modelContainerService->GetContainer<DailyGoalsEventModelContainer>();
}

const std::vector<DGEActiveGoalData>& DGEDataProvider::GetGoals() const {
    // Shared empty list, so that a reference can be returned even when there is no container.
    static const std::vector<DGEActiveGoalData> none;
    return _container ? _container->GoalsModel.GoalStates : none;
}

const DGEGoalConfig& DGEDataProvider::GetGoalConfig(const DGEActiveGoalData& goal) const {
    const DGEGoalConfig* config = TryGetGoalConfig(goal);
    // For callers that cannot go on without a config; those that can skip a goal use
    // TryGetGoalConfig.
    if (!config) throw std::logic_error("The daily goal " + goal.Config.Uuid().ToString() + " has no loaded config");
    return *config;
}

const DGEGoalConfig* DGEDataProvider::TryGetGoalConfig(const DGEActiveGoalData& goal) const {
    DGEGoalConfig* config = nullptr;
    // A missing config service is treated like a missing config.
    if (!_configService || !_configService->TryGetConfig(goal.Config.Id(), config)) return nullptr;
    return config;
}

std::int32_t DGEDataProvider::GetGoalTarget(const DGEGoalConfig& config) const {
    // The kinds are told apart by cast. A null goal part fails both casts and ends in the throw at
    // the bottom.
    if (const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(config.Goal.get())) return win->Amount;
    if (const auto* complete = dynamic_cast<const DGECompleteGoalsGoalConfig*>(config.Goal.get())) {
        if (!complete->AllGoals) return complete->GoalsToComplete;
        // Every other goal counts, complete or not; one whose config is gone counts as other.
        std::int32_t others = 0;
        // With three win goals and one AllGoals goal served, the target is 3, as completion goals
        // are not counted.
        for (const DGEActiveGoalData& goal : GetGoals()) {
            DGEGoalConfig* goalConfig = nullptr;
            const bool known = _configService && _configService->TryGetConfig(goal.Config.Id(), goalConfig);
            if (!known || !dynamic_cast<const DGECompleteGoalsGoalConfig*>(goalConfig->Goal.get())) ++others;
        }
        return others;
    }
    throw std::logic_error(std::string("Invalid goal type: ") + (config.Goal ? config.Goal->KindName() : "null"));
}

std::int32_t DGEDataProvider::GetProgressPercent(const DGEActiveGoalData& goal) const {
    const std::int32_t target = GetGoalTarget(GetGoalConfig(goal));
    // Integer division, guarded against a target of 0. At 3 of 5 the key is 5 - 3 - 0 = 2; at 7 of
    // 3 it is 3 - 7 - 2 = -6, so a goal far past its target sorts later.
    const std::int32_t over = target == 0 ? 0 : goal.Progress / target;
    return target - goal.Progress - over;
}

std::vector<DGEActiveGoalData> DGEDataProvider::GetSortedGoals() const {
    struct Keyed {
        DGEActiveGoalData goal;
        bool unique;
        std::int32_t key;
    };
    std::vector<Keyed> keyed;
    for (const DGEActiveGoalData& goal : GetGoals()) {
        const DGEGoalConfig* config = TryGetGoalConfig(goal);
        // Without a config there is no bucket or target to read, so the goal counts as not unique
        // and takes the lowest key, which puts it last in its group.
        if (config)
            keyed.push_back({goal, config->BucketType == DGEBucketType::Unique, GetProgressPercent(goal)});
        else
            keyed.push_back({goal, false, std::numeric_limits<std::int32_t>::min()});
    }
    // A strict order, so that two unique goals (never served together, but possible in a save)
    // are ordered like any others rather than both claiming first place.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Each test decides only when the two goals differ in it. Equal keys compare false both
        // ways, and the stable sort then keeps their serving order.
        if (a.unique != b.unique) return a.unique;
        if (a.goal.IsComplete() != b.goal.IsComplete()) return !a.goal.IsComplete();
        return a.key > b.key;
    });
    std::vector<DGEActiveGoalData> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& entry : keyed) sorted.push_back(std::move(entry.goal));
    return sorted;
}

bool DGEDataProvider::AreAllGoalsComplete() const {
    const auto goals = GetSortedGoals();
    // True for an empty list, so also when no event runs; HasAnyCompletedGoal is false in that
    // case.
    return std::all_of(goals.begin(), goals.end(), [](const DGEActiveGoalData& goal) { return goal.IsComplete(); });
}

bool DGEDataProvider::HasAnyCompletedGoal() const {
    const auto& goals = GetGoals();
    return std::any_of(goals.begin(), goals.end(), [](const DGEActiveGoalData& goal) { return goal.IsComplete(); });
}

bool DGEDataProvider::HasIncompleteGoal(MiniGameType miniGameTypeFilter) const {
    for (const DGEActiveGoalData& goal : GetGoals()) {
        if (goal.IsComplete()) continue;
        DGEGoalConfig* config = nullptr;
        if (!_configService || !_configService->TryGetConfig(goal.Config.Id(), config)) continue;
        const auto* win = dynamic_cast<const DGEWinLevelGoalConfig*>(config->Goal.get());
        // A goal for any mini-game does not count, even though a win in this mini-game would
        // advance it.
        if (win && !win->AnyMinigame && win->MinigameType == miniGameTypeFilter) return true;
    }
    return false;
}

}  // namespace parlor
