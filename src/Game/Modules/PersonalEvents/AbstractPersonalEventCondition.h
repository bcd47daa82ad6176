#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace parlor {

// An entry condition of a personal event. Each kind has public fields only; what a kind asks
// is decided by PersonalEventConditionRules, and a kind it does not know holds.
class AbstractPersonalEventCondition {
public:
    virtual ~AbstractPersonalEventCondition() = default;
    // The kind as its JSON "$type" names it.
    virtual const char* KindName() const = 0;
    virtual void ToJson(nlohmann::json& json) const = 0;

protected:
    AbstractPersonalEventCondition() = default;
    AbstractPersonalEventCondition(const AbstractPersonalEventCondition&) = default;
    AbstractPersonalEventCondition& operator=(const AbstractPersonalEventCondition&) = default;
};

using PersonalEventConditionPtr = std::shared_ptr<const AbstractPersonalEventCondition>;

// JSON: {"$type": "<kind>", ...its fields}, or null for a missing element. An unknown "$type"
// throws rather than reading as a condition that always holds, which would open the event to
// every player.
void to_json(nlohmann::json& json, const PersonalEventConditionPtr& condition);
void from_json(const nlohmann::json& json, PersonalEventConditionPtr& condition);

}  // namespace parlor
