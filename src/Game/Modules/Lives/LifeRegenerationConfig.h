#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Inventory/ResourceData.h"

namespace parlor {

// How lives regenerate, and the price of a full refill. A singleton config; "MaxLives" and
// "RegenerationIntervalSeconds" can be overridden remotely, the refill price cannot. A
// "MaxLives" below 1, read from the asset or an override, is refused and logged: the value
// before it stays.
class LifeRegenerationConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    static constexpr std::int32_t DefaultMaxLives = 5;
    static constexpr std::int32_t DefaultRegenerationIntervalSeconds = 1800;
    static constexpr const char* RefusedMaxLivesMessage = "[LifeRegenerationConfig] Refused MaxLives ";

    std::int32_t MaxLives = DefaultMaxLives;
    std::int32_t RegenerationIntervalSeconds = DefaultRegenerationIntervalSeconds;
    ResourceData FullRefillCosts;

    template <class V>
    void Fields(V& v) {
        v("MaxLives", MaxLives);
        v("RegenerationIntervalSeconds", RegenerationIntervalSeconds);
        v("FullRefillCosts", FullRefillCosts);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;

private:
    void KeepSoundMaxLives(std::int32_t kept, const char* source);
};

}  // namespace parlor
