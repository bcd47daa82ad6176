#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/Camera/GameCameraConfigReference.h"
#include "Game/Minigames/ArrowsAway/Configs/ARAArrowViewConfig.h"
#include "Game/Minigames/ArrowsAway/Configs/ARACameraViewConfig.h"
#include "Game/Minigames/ArrowsAway/Configs/ARADotViewConfig.h"
#include "Game/Minigames/ArrowsAway/Configs/ARATapZoneConfig.h"

namespace parlor {
class ConfigService;
}

namespace parlor::arrowsaway {

class ARAConfigReference;

// Arrows away's config asset: the attempts a level starts with, the game camera's fit and its
// pan and zoom, the arrows' colours, the tap zones, the grid's dots and the cell size. Asset data only: no remote
// key changes it.
class ARAConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json&) override {}

    std::int32_t DefaultMistakesCount() const { return _defaultMistakesCount; }
    GameCameraConfig* CameraConfig(ConfigService* configService = nullptr) const { return _cameraConfig.Get(configService); }
    const ARACameraViewConfig& CameraViewConfig() const { return _cameraViewConfig; }
    const ARAArrowViewConfig& ArrowConfig() const { return _arrowConfig; }
    const ARATapZoneConfig& TapZoneConfig() const { return _tapZoneConfig; }
    const ARADotViewConfig& DotConfig() const { return _dotConfig; }
    float CellSize() const { return _cellSize; }

    static ARAConfig* FromGuid(const Guid& id);
    static ARAConfigReference ToReference(const ARAConfig* config);

    std::int32_t _defaultMistakesCount = 3;
    GameCameraConfigReference _cameraConfig;
    ARACameraViewConfig _cameraViewConfig;
    ARAArrowViewConfig _arrowConfig;
    ARATapZoneConfig _tapZoneConfig;
    ARADotViewConfig _dotConfig;
    float _cellSize = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("_defaultMistakesCount", _defaultMistakesCount);
        v("_cameraConfig", _cameraConfig);
        v("_cameraViewConfig", _cameraViewConfig);
        v("_arrowConfig", _arrowConfig);
        v("_tapZoneConfig", _tapZoneConfig);
        v("_dotConfig", _dotConfig);
        v("_cellSize", _cellSize);
    }
};

}  // namespace parlor::arrowsaway
