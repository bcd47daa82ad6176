#pragma once

#include <cstdint>

#include "Game/Modules/Booster/BoosterConfig.h"

namespace parlor {

// The extra-time booster: how many seconds it adds to a timed level. Remote overrides reach only
// AddedSeconds.
class AddExtraTimeBoosterConfig : public BoosterConfig {
public:
    using BaseConfig = BoosterConfig;

    std::int32_t AddedSeconds = 0;

    template <class V>
    void Fields(V& v) {
        v("AddedSeconds", AddedSeconds);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
