/*
 * Sizes and places a background sprite from the camera's current size and aspect. Setup wraps the
 * renderer in a parameter object, and OnParamsChanged reads the camera at that moment, so the
 * camera must have its final size before the parameters arrive. A missing renderer or camera
 * manager leaves the sprite as it was.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/BackgroundWidget.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Services/DeviceDetectionService/IDeviceDetectionService.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsortext {

void BackgroundWidget::Setup(engine::SpriteRenderer* renderer) {
    auto params = std::make_shared<BackgroundWidgetParam>();
    params->Renderer = engine::Ref<engine::SpriteRenderer>(renderer);
    SetParams(std::move(params));
}

void BackgroundWidget::Init(ContextBase& context) {
    _cameraManager = &context.GetService<CameraManager>();
    _deviceDetectionService = context.TryGetService<IDeviceDetectionService>();
}

void BackgroundWidget::OnParamsChanged() {
    engine::SpriteRenderer* renderer = Params() ? Params()->Renderer.Get() : nullptr;
    if (!renderer || !_cameraManager) return;
    const float s = _cameraManager->CameraSize();
    const float a = _cameraManager->CameraAspectRatio();
    // The sprite's own width in world units is its width at scale 1.
    const float width = renderer->Size().x;
    if (width <= 0) return;
    // The view is 2 * s * a wide and the sprite gets 10% more; with s = 5, a = 0.5 and a width of
    // 4 the scale is 5.5 / 4 = 1.375.
    const float scale = 2 * s * a * 1.1f / width;
    engine::Transform& t = renderer->GetTransform();
    t.SetLocalScale({scale, scale, 1});
    const bool tablet = _deviceDetectionService && _deviceDetectionService->IsTablet();
    // Depth is kept, so only the x and y placement changes.
    t.SetPosition({0, tablet ? s + 1 : s, t.Position().z});
}

}  // namespace parlor::columnsortext
