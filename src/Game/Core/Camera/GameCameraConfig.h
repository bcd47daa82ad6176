#pragma once

#include "Framework/Vantor/Configs/VTConfig.h"

namespace parlor {

class GameCameraConfigReference;

// A game's board-camera tuning. MinCameraSize at or below 0 means no minimum.
class GameCameraConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    float MinWidth = 7.0f;
    float WidthOffset = 0.8f;
    float MinCameraSize = -1.0f;

    template <class V>
    void Fields(V& v) {
        v("MinWidth", MinWidth);
        v("WidthOffset", WidthOffset);
        v("MinCameraSize", MinCameraSize);
    }

    void ReadJson(const nlohmann::json& asset) override;
    // Each of "MinWidth", "WidthOffset" and "MinCameraSize" present replaces its field.
    void ApplyOverrides(const nlohmann::json& element) override;

    // The loaded config with that id through the global config service; null without one.
    static GameCameraConfig* FromGuid(const Guid& id);
    // A reference holding the config's id; an empty reference for null.
    static GameCameraConfigReference ToReference(const GameCameraConfig* config);
};

}  // namespace parlor
