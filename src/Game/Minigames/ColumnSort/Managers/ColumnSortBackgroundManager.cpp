/*
 * Scales the backdrop to cover an orthographic view and rests it on the view's lower edge. The
 * scale is set outright from the sprite's size, not multiplied onto the old one.
 */
#include "Game/Minigames/ColumnSort/Managers/ColumnSortBackgroundManager.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

ColumnSortBackgroundManager::ColumnSortBackgroundManager(engine::SpriteRenderer* background, engine::Camera* camera)
    : _background(background), _camera(camera) {}

void ColumnSortBackgroundManager::Prepare() {
    engine::SpriteRenderer* background = _background.Get();
    engine::Camera* camera = _camera.Get();
    if (!background || !camera) return;
    float h = camera->OrthographicSize();
    engine::Vector2 screen = camera->ScreenSize();
    // A screen without height gives 0, leaving the view's height to decide the scale.
    float a = screen.y > 0 ? screen.x / screen.y : 0;
    engine::Vector2 size = background->Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The larger ratio covers both axes. With half-height 6.5, aspect 0.5 and a unit sprite, the
    // ratios are 6.5 and 13, so 13 wins.
    float scale = std::max(2 * h * a / size.x, 2 * h / size.y);
    engine::Transform& t = background->GetTransform();
    t.SetLocalScale({scale, scale, 1});
    engine::Vector3 p = t.Position();
    // The sprite is centred on its transform: its bottom edge sits at the view's bottom.
    t.SetPosition({0, -h + size.y * scale / 2, p.z});
}

}  // namespace parlor::columnsort
