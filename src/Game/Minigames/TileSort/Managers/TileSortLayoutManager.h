/*
 * Holds what the board's layout is worked out from and what comes of it. SetData takes the board's
 * bounds, the pile depth of its last row and the heights of the bars above and below.
 * AdjustCamera, AdjustViews and AdjustBackground are separate steps, and the offsets and the
 * fitted height read 0 until a step has set them.
 */
#pragma once

#include <memory>

#include "Game/Core/ManagerBase.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor {
class CameraManager;
class IUiManagerService;
class LevelProgressionDataProvider;
class SafeAreaService;
}  // namespace parlor

namespace parlor::tilesort {

class TileSortConfig;
class TileSortGameViewManager;

// Fits the camera to the level's board between the HUD's bars, places the board and the tray,
// and puts the level's background behind them.
class TileSortLayoutManager final : public ManagerBase {
public:
    TileSortLayoutManager(std::shared_ptr<const TileSortConfig> config, engine::SpriteRenderer* background);

    void ResolveServices() override;
    // The header and footer heights are optional: a call that leaves them out gets no header and a
    // footer of 190.
    void SetData(Vector2Int sizeMin, Vector2Int sizeMax, int maxStackedLayerOnLastRow, float headerHeight = 0, float footerHeight = 190);
    void AdjustCamera();
    void Prepare();
    void AdjustViews();
    void AdjustBackground();

    float TopOffset() const { return _topOffset; }
    float BottomOffset() const { return _bottomOffset; }
    float FittedHeight() const { return _fittedHeight; }

private:
    std::shared_ptr<const TileSortConfig> _config;
    engine::Ref<engine::SpriteRenderer> _background;
    // This pointer and the four below start out null, so nothing may go through them before
    // ResolveServices.
    CameraManager* _cameraManager = nullptr;
    IUiManagerService* _uiManagerService = nullptr;
    SafeAreaService* _safeAreaService = nullptr;
    TileSortGameViewManager* _viewManager = nullptr;
    LevelProgressionDataProvider* _progression = nullptr;
    float _topOffset = 0;
    float _bottomOffset = 0;
    engine::Vector3 _minPos;
    engine::Vector3 _maxPos;
    float _tilesWidth = 0;
    float _tilesHeight = 0;
    int _maxStackedLayerOnLastRow = 0;
    float _fittedHeight = 0;
};

}  // namespace parlor::tilesort
