#pragma once

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// The config asset of one resource (coins, stars, an avatar ...). Its traits and categories come
// with the inventory module; until then it is known by its GUID alone.
class ResourceConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    template <class V>
    void Fields(V&) {}

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
