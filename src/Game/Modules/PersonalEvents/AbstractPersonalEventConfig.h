#pragma once

#include <cstdint>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/PersonalEvents/AbstractPersonalEventCondition.h"

namespace parlor {

// Base of every personal-event config; no asset is of this class itself. Its overrides cover
// its own fields; a subclass that defines its own override list replaces them.
class AbstractPersonalEventConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    // The event cannot be joined.
    bool IsDisabled = false;
    // Length of a run started by the debug start; reported to analytics on start.
    std::int32_t DurationSeconds = 0;
    // Entry conditions, all of which must hold; an element may be null.
    std::vector<PersonalEventConditionPtr> Conditions;

    template <class V>
    void Fields(V& v) {
        v("IsDisabled", IsDisabled);
        v("DurationSeconds", DurationSeconds);
        v("Conditions", Conditions);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
