#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// The game switcher: whether it exists and how many won levels open it. A singleton config.
class SwidgetConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::int32_t SwidgetUnlockLevelCount = 1;
    bool IsEnabled = true;

    template <class V>
    void Fields(V& v) {
        v("SwidgetUnlockLevelCount", SwidgetUnlockLevelCount);
        v("IsEnabled", IsEnabled);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
