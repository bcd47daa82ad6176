#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/SeedColorVariant/MiniGameSeedColorVariant.h"

namespace parlor {

// The colour-variant switches: a global one and one entry per mini-game. A singleton config.
class SeedColorVariantConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    bool VariantEnabled = false;
    std::vector<MiniGameSeedColorVariant> MiniGameSeedColorVariants;

    template <class V>
    void Fields(V& v) {
        v("VariantEnabled", VariantEnabled);
        v("MiniGameSeedColorVariants", MiniGameSeedColorVariants);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
