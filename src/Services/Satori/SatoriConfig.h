#pragma once

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// The live-operations client settings (connection time-outs and retries). Its fields come with
// the live-operations client; until then the start config only refers to it.
class SatoriConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    template <class V>
    void Fields(V&) {}

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
