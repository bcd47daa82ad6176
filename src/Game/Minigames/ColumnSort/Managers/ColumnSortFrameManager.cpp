/*
 * Fits the frame to the board camera's view while drawing through the static camera.
 * ResolveServices has to run before Prepare, and the camera manager needs its size by then.
 */
#include "Game/Minigames/ColumnSort/Managers/ColumnSortFrameManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortFrameView.h"
#include "engine/world/Camera.h"

namespace parlor::columnsort {

ColumnSortFrameManager::ColumnSortFrameManager(ColumnSortFrameView* frameView, engine::Camera* camera)
    : _frameView(frameView), _camera(camera) {}

void ColumnSortFrameManager::ResolveServices() { _cameraManager = Context ? Context->TryGetService<CameraManager>() : nullptr; }

void ColumnSortFrameManager::Prepare() {
    ColumnSortFrameView* frame = _frameView.Get();
    engine::Camera* camera = _camera.Get();
    // The size test also guards the division below against zero.
    if (!frame || !camera || !_cameraManager || _cameraManager->CameraSize() <= 0) return;
    // A static size of 5, a board width of 6.2 and a board size of 4 give 5 × 6.0 ÷ 4 = 7.5.
    float width = camera->OrthographicSize() * (_cameraManager->CameraWidth() - 0.2f) / _cameraManager->CameraSize();
    frame->Configure({width, _cameraManager->CameraHeight()}, {0, 0, 0});
}

}  // namespace parlor::columnsort
