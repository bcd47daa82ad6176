#pragma once

#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/Camera/GameCameraConfigReference.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/BottleItemViewConfig.h"
#include "Vantor/VTColor.h"

namespace parlor {
class ConfigService;
}

namespace parlor::liquidsort {

class LiquidSortViewConfigReference;

// How a liquid-sort level looks: the colour config of each (item kind, colour), the colour shown
// for hidden units and the board camera's fit.
class LiquidSortViewConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    GameCameraConfigReference _cameraConfig;
    VTColor _hiddenColor;
    std::vector<BottleItemViewConfig> _items;

    template <class V>
    void Fields(V& v) {
        v("CameraConfig", _cameraConfig);
        v("HiddenColor", _hiddenColor);
        v("Items", _items);
    }

    void ReadJson(const nlohmann::json& asset) override;
    // Asset data only: remote input is ignored.
    void ApplyOverrides(const nlohmann::json&) override {}

    GameCameraConfig* CameraConfig(ConfigService* configService = nullptr) const { return _cameraConfig.Get(configService); }
    engine::Color HiddenColor() const { return _hiddenColor.ToColor(); }
    const std::vector<BottleItemViewConfig>& Items() const { return _items; }

    // The first entry of that kind and colour names the colour config; false (and none) when no
    // entry does or the config it names is not loaded.
    bool TryGetItemView(columnsort::RodItem kind, columnsort::RodItemColor color, BottleItemConfig*& config,
                        ConfigService* configService = nullptr) const;

    // The loaded view config of that id through the global config service; none without one.
    static LiquidSortViewConfig* FromGuid(const Guid& id);
    static LiquidSortViewConfigReference ToReference(const LiquidSortViewConfig* config);
};

}  // namespace parlor::liquidsort
