#pragma once

#include "Game/Core/ManagerBase.h"
#include "engine/core/Ref.h"

namespace parlor {
class CameraManager;
}

namespace parlor::closetsort {

class BackgroundsView;

// Fits the closet's backdrop around the board to the board camera.
class ClosetSortBackgroundManager : public ManagerBase {
public:
    explicit ClosetSortBackgroundManager(BackgroundsView* backgroundsView);

    // Resolves the camera manager.
    void Init(ContextBase& context) override;
    // With the camera's size S and aspect A (W = 2 S A): the sides 1 wide and 13.8 high at
    // x = -(W/2 + 0.2) and W/2 + 0.2; the top and bottom bands W wide and 1 high at y = 7 and
    // -7.8; what lies above y = 7 and below y = -7.8 filled up to the view's edges (no height
    // when the view ends there); the shadow W by 12.8 at y = -0.4.
    void Prepare();

private:
    engine::Ref<BackgroundsView> _backgroundsView;
    CameraManager* _cameraManager = nullptr;
};

}  // namespace parlor::closetsort
