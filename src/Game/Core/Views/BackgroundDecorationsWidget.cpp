/*
 * Fits three decoration sprites to the static camera's view, using its orthographic size as half
 * the view's height. Init fetches the camera and has to run before Prepare, which places the
 * sprites and then hands over to the base. Without a camera the sprites keep the position and size
 * they already have.
 */
#include "Game/Core/Views/BackgroundDecorationsWidget.h"

#include "Contexts/ContextBase.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor {

void BackgroundDecorationsWidget::Init(ContextBase& context) { _cameraStatic = context.TryGetService<engine::Camera>(); }

engine::Task<void> BackgroundDecorationsWidget::Prepare() {
    ConfigureBackgroundElements();
    return VTWidget<void>::Prepare();
}

void BackgroundDecorationsWidget::ConfigureBackgroundElements() {
    engine::Camera* camera = _cameraStatic.Get();
    if (!camera) return;
    float h = camera->OrthographicSize();
    engine::Vector2 screen = camera->ScreenSize();
    // The guard avoids dividing by a zero screen height; the width then becomes 0. With h = 5 on a
    // 1080 × 1920 screen, the aspect is 0.5625 and the width 5.625.
    float a = screen.y > 0 ? screen.x / screen.y : 0;
    float width = 2 * h * a;
    auto place = [](engine::SpriteRenderer* sprite, float y, float z, engine::Vector2 size) {
        if (!sprite) return;
        sprite->GetTransform().SetPosition({0, y, z});
        sprite->SetSize(size);
    };
    engine::SpriteRenderer* topSprite = top.Get();
    float topZ = topSprite ? topSprite->GetTransform().Position().z : 0;
    place(topSprite, h, topZ, {width, 0.25f * 2 * h});
    // Shares the first top sprite's depth, or 0 without one. For h = 5 and width 5.625 its size is
    // 4.5 × 3.5.
    place(top1.Get(), h, topZ, {0.8f * width, 0.35f * 2 * h});
    if (engine::SpriteRenderer* b = bottom.Get()) place(b, -h, b->GetTransform().Position().z, {width, 0.25f * 2 * h});
}

engine::Task<BackgroundDecorationsWidget*> BackgroundDecorationsWidgetExtensions::InstantiateSetupAsync(
    Prefab<BackgroundDecorationsWidget> prefab, IPrefabFactoryService& factory, engine::Vector3 position,
    engine::GameObject* parent) {
    return factory.InstantiateSetupAsync<BackgroundDecorationsWidget>(
        std::move(prefab), position, parent, [](BackgroundDecorationsWidget& widget) { widget.Setup(); });
}

}  // namespace parlor
