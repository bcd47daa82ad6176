/*
 * Centres the board's parts around the view's origin from the level's width and height, then fits
 * the background to the camera. The two halves are independent: a missing view still leaves the
 * background fitted, and the other way round.
 */
#include "Game/Minigames/TableSort/Managers/LayoutManager.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Core/Camera/CameraManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameViewManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tablesort {

LayoutManager::LayoutManager(engine::SpriteRenderer* background) : _background(background) {}

void LayoutManager::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _cameraManager = &context.GetService<CameraManager>();
    _viewManager = &context.GetService<TableSortGameViewManager>();
}

void LayoutManager::Prepare(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Moves an object in x and y only. Its z is kept, so the depth set in the scene survives; a
    // null object is skipped.
    const auto place = [](engine::GameObject* object, float x, float y) {
        if (!object) return;
        const float z = object->GetTransform().LocalPosition().z;
        object->GetTransform().SetLocalPosition({x, y, z});
    };
    if (TableSortView* view = _viewManager ? _viewManager->View() : nullptr) {
        // For a 6 by 8 board the tray goes to (0, -4.5), and the panel and board to (-3, 4).
        place(view->Tray(), 0, -0.5f - h / 2);
        place(view->Panel(), -w / 2, h / 2);
        place(view->Board(), -w / 2, h / 2);
        view->GetTransform().SetLocalPosition({0, 0.5f, 0});
    }
    engine::SpriteRenderer* background = _background.Get();
    if (!background || !_cameraManager) return;
    // The sprite stands on its bottom edge: its object sits at the camera's bottom edge and the
    // sprite half its height above it.
    const float s = _cameraManager->CameraSize();
    const float a = _cameraManager->CameraAspectRatio();
    const engine::Vector2 size = background->Size();
    // Guards the divisions below against a sprite without a size.
    if (size.x <= 0 || size.y <= 0) return;
    // The larger ratio wins, so both directions are covered and the excess spills over. With s =
    // 5, a = 0.75 and a 5 by 8 sprite, the ratios are 1.5 and 1.25, so the scale is 1.5.
    const float scale = std::max(2 * s * a / size.x, 2 * s / size.y);
    engine::Transform& transform = background->GetTransform();
    transform.SetLocalScale({scale, scale, 1});
    const float z = transform.LocalPosition().z;
    // With those numbers y is -5 + 1.5 * 8 / 2 = 1, which puts the sprite's bottom edge at -5, and
    // the spare height ends up at the top.
    transform.SetLocalPosition({0, -s + scale * size.y / 2, z});
}

}  // namespace parlor::tablesort
