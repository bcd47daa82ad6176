#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Core/Camera/GameCameraConfigReference.h"
#include "Game/Minigames/TripleMatch/Configs/GameItemData.h"
#include "Game/Minigames/TripleMatch/Configs/TRMHintConfig.h"
#include "Game/Minigames/TripleMatch/Levels/TRMVector3.h"

namespace parlor {
class ConfigService;
}

namespace parlor::triplematch {

class TRMConfigReference;

// Triple match's config asset: the field camera and geometry, the tray, the item table and the
// idle hint. Asset data only: no remote key changes it. The rules merge at 3 and lose at more
// than 6 items in the tray whatever it says, so an asset whose tray is not 7 slots fails its load.
class TRMConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    static constexpr std::int32_t RequiredTraySlotCount = 7;

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json&) override {}

    GameCameraConfig* CameraConfig(ConfigService* configService = nullptr) const { return _cameraConfig.Get(configService); }
    float OrthoSize() const { return _orthoSize; }
    // Degrees about the world X axis.
    float CameraRotationOx() const { return _cameraRotationOx; }
    const std::vector<GameItemData>& GameItems() const { return _gameItems; }
    std::int32_t DelayForActivationInSeconds() const { return _delayForActivationInSeconds; }
    std::int32_t MaxObjectivesCount() const { return _maxObjectivesCount; }
    float MarginTop() const { return _marginTop; }
    float MarginBottom() const { return _marginBottom; }
    float MarginSides() const { return _marginSides; }
    float FieldRatio() const { return _fieldRatio; }
    float LayerOyOffset() const { return _layerOyOffset; }
    std::int32_t MaxLayersCount() const { return _maxLayersCount; }
    std::int32_t TraySlotCount() const { return _traySlotCount; }
    float TrayBottomOffset() const { return _trayBottomOffset; }
    std::int32_t MatchThreshold() const { return _matchThreshold; }
    // Euler angles in degrees of an item resting in the tray.
    engine::Vector3 OnTrayRotation() const { return _onTrayRotation.ToVector3(); }
    const TRMHintConfig& Hint() const { return _hint; }

    // The first table entry of the kind; false (and an empty reference) when there is none.
    bool TryGetItemRefByType(TRMGameItemType kind, VTPrefabReference<>& reference) const;
    bool TryGetItemUiIconByType(TRMGameItemType kind, VTSpriteReference& sprite) const;
    // (depth, width) in world units of the ground rectangle the pile lies in: the visible field
    // height (the camera's full height less the margins) over the tilt's cosine, and the field
    // ratio times that height.
    std::pair<float, float> GenerateSpawnRect() const;

    // The loaded config of that id through the global config service; none without one.
    static TRMConfig* FromGuid(const Guid& id);
    static TRMConfigReference ToReference(const TRMConfig* config);

    template <class V>
    void Fields(V& v) {
        v("CameraConfig", _cameraConfig);
        v("OrthoSize", _orthoSize);
        v("CameraRotationOx", _cameraRotationOx);
        v("GameItems", _gameItems);
        v("DelayForActivationInSeconds", _delayForActivationInSeconds);
        v("MaxObjectivesCount", _maxObjectivesCount);
        v("MarginTop", _marginTop);
        v("MarginBottom", _marginBottom);
        v("MarginSides", _marginSides);
        v("FieldRatio", _fieldRatio);
        v("LayerOyOffset", _layerOyOffset);
        v("MaxLayersCount", _maxLayersCount);
        v("TraySlotCount", _traySlotCount);
        v("TrayBottomOffset", _trayBottomOffset);
        v("MatchThreshold", _matchThreshold);
        v("OnTrayRotation", _onTrayRotation);
        v("Hint", _hint);
    }

private:
    GameCameraConfigReference _cameraConfig;
    float _orthoSize = 1;
    float _cameraRotationOx = 65;
    std::vector<GameItemData> _gameItems;
    std::int32_t _delayForActivationInSeconds = 0;
    std::int32_t _maxObjectivesCount = 6;
    float _marginTop = 0.2f;
    float _marginBottom = 0.2f;
    float _marginSides = 0.02f;
    float _fieldRatio = 0.85f;
    float _layerOyOffset = 0.1f;
    std::int32_t _maxLayersCount = 8;
    std::int32_t _traySlotCount = RequiredTraySlotCount;
    float _trayBottomOffset = 0.3f;
    std::int32_t _matchThreshold = 3;
    TRMVector3 _onTrayRotation{45, -180, 0};
    TRMHintConfig _hint;
};

}  // namespace parlor::triplematch
