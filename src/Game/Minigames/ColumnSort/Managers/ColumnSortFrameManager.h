#pragma once

#include "Game/Core/ManagerBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace parlor {
class CameraManager;
}

namespace parlor::columnsort {

class ColumnSortFrameView;

// Sizes the board's frame, drawn by the static camera, to what the board camera shows.
class ColumnSortFrameManager : public ManagerBase {
public:
    ColumnSortFrameManager(ColumnSortFrameView* frameView, engine::Camera* camera);

    void ResolveServices() override;
    // Width: static size × (board width − 0.2) ÷ board size; height: the board's visible height.
    void Prepare();

private:
    engine::Ref<ColumnSortFrameView> _frameView;
    engine::Ref<engine::Camera> _camera;
    CameraManager* _cameraManager = nullptr;
};

}  // namespace parlor::columnsort
