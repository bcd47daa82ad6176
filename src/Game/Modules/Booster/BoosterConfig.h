#pragma once

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// The config asset of one booster. It carries no tuning yet; boosters are told apart by it.
class BoosterConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    template <class V>
    void Fields(V&) {}

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
