/*
 * Derives an orthographic camera size from a content width and keeps the resulting size and aspect
 * ratio for the getters, which return 0 until parameters have been applied to a camera.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/CameraGameWidget.h"

#include <algorithm>
#include <memory>

#include "engine/world/Camera.h"

namespace parlor::columnsortext {

void CameraGameWidget::Setup(float contentWidth) {
    auto params = std::make_shared<CameraGameWidgetParam>();
    params->CameraSize = contentWidth;
    SetParams(std::move(params));
}

void CameraGameWidget::OnParamsChanged() {
    engine::Camera* cam = camera.Get();
    if (!Params() || !cam) return;
    const engine::Vector2 screen = cam->ScreenSize();
    _cameraAspectRatio = screen.y > 0 ? screen.x / screen.y : 1.0f;
    // Orthographic size is half the view's height, hence the 2: with the default fields, content 5
    // wide and aspect 0.5, the size is (0.8 + 7) / 1 = 7.8.
    float size = (widthOffset + std::max(minWidth, Params()->CameraSize)) / (2 * _cameraAspectRatio);
    if (minCameraSize > 0) size = std::max(size, minCameraSize);
    cam->SetOrthographicSize(size);
    _cameraSize = size;
}

}  // namespace parlor::columnsortext
