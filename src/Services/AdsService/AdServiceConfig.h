#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// The rewarded-ads switches the start-up reads.
class AdServiceConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    bool AdsEnabled = true;
    // Bounds the boot's wait for the consent flow (clamped to 0..5 seconds).
    std::int32_t BootConsentBlockSeconds = 2;

    template <class V>
    void Fields(V& v) {
        v("AdsEnabled", AdsEnabled);
        v("BootConsentBlockSeconds", BootConsentBlockSeconds);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
