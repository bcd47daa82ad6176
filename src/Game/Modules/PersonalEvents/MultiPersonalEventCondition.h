#pragma once

#include <cstdint>
#include <vector>

#include "Game/Modules/PersonalEvents/AbstractPersonalEventCondition.h"

namespace parlor {

// Holds when FulfillConditionCount of its sub-conditions hold (all of them when it is 0 or less).
class MultiPersonalEventCondition final : public AbstractPersonalEventCondition {
public:
    static constexpr const char* Kind = "MultiPersonalEventCondition";

    std::int32_t FulfillConditionCount = 0;
    std::vector<PersonalEventConditionPtr> Conditions;

    template <class V>
    void Fields(V& v) {
        v("FulfillConditionCount", FulfillConditionCount);
        v("Conditions", Conditions);
    }
    const char* KindName() const override { return Kind; }
    void ToJson(nlohmann::json& json) const override;
};

}  // namespace parlor
