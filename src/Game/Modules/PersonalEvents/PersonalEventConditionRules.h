#pragma once

#include <string>

#include "Game/Modules/PersonalEvents/AbstractPersonalEventCondition.h"

namespace parlor {

class LevelProgressionDataProvider;

struct PersonalEventConditionRules {
    // Whether the condition holds; when it does not, `reason` says what is missing. A null
    // condition, or one of a kind not known here, holds. A multi-condition stops evaluating as
    // soon as enough of its sub-conditions hold; an empty one never holds.
    static bool Evaluate(const AbstractPersonalEventCondition* condition, const LevelProgressionDataProvider& progression,
                         std::string& reason);
};

}  // namespace parlor
