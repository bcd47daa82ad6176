#pragma once

#include <cstdint>
#include <functional>

#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"

namespace parlor {

// What the win popup asks of a daily-goal entry placed from its entry templates: show the goal,
// and on cue play the progress this win added. The template's root carries the component that
// implements it.
class ILevelWinGoalEntryView {
public:
    virtual ~ILevelWinGoalEntryView() = default;

    // `deltaProgress` steps of the goal's progress came from this win; autoAnimate plays them at
    // once, else on AnimateProgress; showShortTexts picks the compact wording.
    virtual void SetupEntry(const DGEActiveGoalData& goal, std::int32_t deltaProgress, bool autoAnimate, bool showShortTexts) = 0;
    // `onRewardSpawn`, when given, runs as a completed goal hands out its reward.
    virtual void AnimateProgress(std::function<void()> onRewardSpawn) = 0;
};

}  // namespace parlor
