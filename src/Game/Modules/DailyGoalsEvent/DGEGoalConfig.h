#pragma once

#include <cstdint>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/DailyGoalsEvent/AbstractDGEGoalCondition.h"
#include "Game/Modules/DailyGoalsEvent/AbstractDGEGoalConfig.h"
#include "Game/Modules/DailyGoalsEvent/DGEBucketType.h"
#include "Game/Modules/Inventory/ResourceData.h"

namespace parlor {

// One goal a daily-goals event may serve: its bucket, what it asks, when it may be served, its
// reward and its weight in the draw. Remote overrides reach Conditions and DropChancePercentage.
class DGEGoalConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    DGEBucketType BucketType = DGEBucketType::Breadth;
    // Never null in a loaded config: an asset without it does not load.
    DGEGoalPtr Goal;
    // All must hold for the goal to be served; an element may be null.
    std::vector<DGEGoalConditionPtr> Conditions;
    ResourceData Reward;
    std::int32_t DropChancePercentage = 100;

    template <class V>
    void Fields(V& v) {
        v("BucketType", BucketType);
        v("Goal", Goal);
        v("Conditions", Conditions);
        v("Reward", Reward);
        v("DropChancePercentage", DropChancePercentage);
    }

    // Throws FieldJsonError for an asset without a goal part: the goal's target, order and
    // reports all need it, so the config service reports the asset and leaves it out.
    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
