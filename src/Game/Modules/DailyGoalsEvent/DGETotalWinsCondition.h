#pragma once

#include <cstdint>

#include "Game/Modules/DailyGoalsEvent/AbstractDGEGoalCondition.h"

namespace parlor {

// Holds once the player has won at least RequiredTotalWins levels in all.
class DGETotalWinsCondition final : public AbstractDGEGoalCondition {
public:
    static constexpr const char* Kind = "DGETotalWinsCondition";

    std::int32_t RequiredTotalWins = 0;

    template <class V>
    void Fields(V& v) {
        v("RequiredTotalWins", RequiredTotalWins);
    }
    const char* KindName() const override { return Kind; }
    void ToJson(nlohmann::json& json) const override;
};

}  // namespace parlor
