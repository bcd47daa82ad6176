#pragma once

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Minigames/LiquidSort/Models/LiquidColor.h"

namespace parlor::liquidsort {

// The colour of a liquid unit: two units have the same colour when they name the same config.
class BottleItemConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    LiquidColor FillColor;

    template <class V>
    void Fields(V& v) {
        v("FillColor", FillColor);
    }

    void ReadJson(const nlohmann::json& asset) override;
    // Colours are asset data only: remote input is ignored.
    void ApplyOverrides(const nlohmann::json&) override {}
};

}  // namespace parlor::liquidsort
