#pragma once

#include <vector>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Modules/DailyGoalsEvent/DGEActiveGoalData.h"

namespace parlor {

// The goals of the running daily-goals event, in serving order.
class DGEModel : public VTModel {
public:
    std::vector<DGEActiveGoalData> GoalStates;

    template <class V>
    void Fields(V& v) {
        v("GoalStates", GoalStates);
    }
};

}  // namespace parlor
