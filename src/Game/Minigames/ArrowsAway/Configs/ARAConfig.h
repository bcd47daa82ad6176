#pragma once

#include <cstdint>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/Camera/GameCameraConfigReference.h"

namespace parlor {
class ConfigService;
}

namespace parlor::arrowsaway {

class ARAConfigReference;

// Arrows away's config asset: the attempts a level starts with, the game camera and the cell
// size. Asset data only: no remote key changes it.
class ARAConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json&) override {}

    std::int32_t DefaultMistakesCount() const { return _defaultMistakesCount; }
    GameCameraConfig* CameraConfig(ConfigService* configService = nullptr) const { return _cameraConfig.Get(configService); }
    float CellSize() const { return _cellSize; }

    static ARAConfig* FromGuid(const Guid& id);
    static ARAConfigReference ToReference(const ARAConfig* config);

    std::int32_t _defaultMistakesCount = 3;
    GameCameraConfigReference _cameraConfig;
    float _cellSize = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("_defaultMistakesCount", _defaultMistakesCount);
        v("_cameraConfig", _cameraConfig);
        v("_cellSize", _cellSize);
    }
};

}  // namespace parlor::arrowsaway
