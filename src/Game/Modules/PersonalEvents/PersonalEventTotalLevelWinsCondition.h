#pragma once

#include <cstdint>

#include "Game/Modules/PersonalEvents/AbstractPersonalEventCondition.h"

namespace parlor {

// Holds once the player has won at least RequiredTotalWins levels in all.
class PersonalEventTotalLevelWinsCondition final : public AbstractPersonalEventCondition {
public:
    static constexpr const char* Kind = "PersonalEventTotalLevelWinsCondition";

    std::int32_t RequiredTotalWins = 0;

    template <class V>
    void Fields(V& v) {
        v("RequiredTotalWins", RequiredTotalWins);
    }
    const char* KindName() const override { return Kind; }
    void ToJson(nlohmann::json& json) const override;
};

}  // namespace parlor
