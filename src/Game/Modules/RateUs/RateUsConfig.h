#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

// When the game asks for a rating after a win. A singleton config.
class RateUsConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    bool IsEnabled = true;
    // Levels won in all, inclusive, before the first showing.
    std::int32_t MinLevelsWon = 35;
    // The lowest 0-based level index in the mini-game being played.
    std::int32_t MinLevelInProgression = 7;
    // Levels won in all, inclusive, before showing again after a close or a low rating.
    std::int32_t ReShowMinLevelsWon = 125;

    template <class V>
    void Fields(V& v) {
        v("IsEnabled", IsEnabled);
        v("MinLevelsWon", MinLevelsWon);
        v("MinLevelInProgression", MinLevelInProgression);
        v("ReShowMinLevelsWon", ReShowMinLevelsWon);
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
