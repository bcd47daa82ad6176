#pragma once

#include "Game/Core/ManagerBase.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor {
class CameraManager;
}

namespace parlor::tablesort {

class TableSortGameViewManager;

// Places the panel, the board and the tray for a board of W × H and stretches the background
// over the camera's view.
class LayoutManager final : public ManagerBase {
public:
    explicit LayoutManager(engine::SpriteRenderer* background);

    void Init(ContextBase& context) override;
    // After the camera manager's Prepare(W): the tray at (0, -0.5 - H/2), the panel and the
    // board at (-W/2, H/2), the view at (0, 0.5); the background scaled uniformly to cover the
    // camera's view from its bottom edge.
    void Prepare(int width, int height);

private:
    engine::Ref<engine::SpriteRenderer> _background;
    CameraManager* _cameraManager = nullptr;
    TableSortGameViewManager* _viewManager = nullptr;
};

}  // namespace parlor::tablesort
