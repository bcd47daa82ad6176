#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// A condition for serving a daily goal. Each kind has public fields only; the start of the
// event decides what a kind asks, and a kind it does not know holds.
class AbstractDGEGoalCondition {
public:
    virtual ~AbstractDGEGoalCondition() = default;
    virtual const char* KindName() const = 0;
    virtual void ToJson(nlohmann::json& json) const = 0;

protected:
    AbstractDGEGoalCondition() = default;
    AbstractDGEGoalCondition(const AbstractDGEGoalCondition&) = default;
    AbstractDGEGoalCondition& operator=(const AbstractDGEGoalCondition&) = default;
};

using DGEGoalConditionPtr = std::shared_ptr<const AbstractDGEGoalCondition>;

// JSON: {"$type": "<kind>", ...its fields}, or null for a missing element. An unknown "$type"
// throws rather than reading as a condition that always holds.
void to_json(nlohmann::json& json, const DGEGoalConditionPtr& condition);
void from_json(const nlohmann::json& json, DGEGoalConditionPtr& condition);

}  // namespace parlor
