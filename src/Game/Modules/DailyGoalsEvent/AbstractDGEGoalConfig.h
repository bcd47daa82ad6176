#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "Vantor/VTSpriteReference.h"

namespace parlor {

// What a daily goal asks of the player. Each kind has public fields only; the kinds are
// DGEWinLevelGoalConfig and DGECompleteGoalsGoalConfig.
class AbstractDGEGoalConfig {
public:
    virtual ~AbstractDGEGoalConfig() = default;

    // The goal's icon.
    VTSpriteReference GoalSprite;

    // The kind as its JSON "$type" names it.
    virtual const char* KindName() const = 0;
    virtual void ToJson(nlohmann::json& json) const = 0;

protected:
    AbstractDGEGoalConfig() = default;
    AbstractDGEGoalConfig(const AbstractDGEGoalConfig&) = default;
    AbstractDGEGoalConfig& operator=(const AbstractDGEGoalConfig&) = default;
};

using DGEGoalPtr = std::shared_ptr<const AbstractDGEGoalConfig>;

// JSON: {"$type": "<kind>", "GoalSprite": ..., ...its fields}, or null for a missing goal part.
// An unknown "$type" throws.
void to_json(nlohmann::json& json, const DGEGoalPtr& goal);
void from_json(const nlohmann::json& json, DGEGoalPtr& goal);

}  // namespace parlor
