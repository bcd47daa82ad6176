#pragma once

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// A category of resources; only an identity.
class ResourceCategoryConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    template <class V>
    void Fields(V&) {}

    void ReadJson(const nlohmann::json& asset) override;
    // Nothing is overridable.
    void ApplyOverrides(const nlohmann::json&) override {}
};

}  // namespace parlor
