#pragma once

#include <vector>

#include "Framework/Vantor/Configs/ConfigOverrideEntry.h"
#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// The local override mapping: configs swapped whole for other assets after the remote overrides.
class ConfigOverrideMappingConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<ConfigOverrideEntry> Overrides;

    template <class V>
    void Fields(V& v) {
        v("Overrides", Overrides);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
