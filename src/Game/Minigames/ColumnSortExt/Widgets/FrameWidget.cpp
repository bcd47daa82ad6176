/*
 * Lays out three optional sprites as a board frame. Setup packs size and position, and
 * OnParamsChanged moves the object, sizes the background, then places the bottom strip before the
 * overlay, since the overlay fills the height the strip leaves. A sprite that isn't set is
 * skipped.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/FrameWidget.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsortext {

void FrameWidget::Setup(engine::Vector2 size, engine::Vector3 localPos) {
    auto params = std::make_shared<FrameWidgetParam>();
    params->Size = size;
    params->LocalPos = localPos;
    SetParams(std::move(params));
}

void FrameWidget::OnParamsChanged() {
    const FrameWidgetParam* params = Params().get();
    if (!params) return;
    const engine::Vector2 size = params->Size;
    GetGameObject().GetTransform().SetLocalPosition(params->LocalPos);
    if (engine::SpriteRenderer* b = background.Get()) b->SetSize(size);
    float h = 0;
    float bottomY = 0;
    if (engine::SpriteRenderer* bottom = overlayBottom.Get()) {
        engine::Transform& t = bottom->GetTransform();
        // With size 6 × 8 and the default offset, the strip sits at y = 0.2 - 4 = -3.8 and is 5.9
        // wide; it keeps its own height.
        bottomY = overlayOffset.y - size.y / 2;
        t.SetLocalPosition({0, bottomY, 0});
        bottom->SetSize({size.x - overlayOffset.x, bottom->Size().y});
        h = bottom->Size().y * t.LocalScale().x;
    }
    if (engine::SpriteRenderer* top = overlay.Get()) {
        // Without a strip both h and bottomY are 0. With one 1 high at scale 1, the overlay goes
        // to y = -2.8 and is 8 - 0.2 - 1 = 6.8 high.
        top->GetTransform().SetLocalPosition({0, h + bottomY, 0});
        top->SetSize({size.x - overlayOffset.x, size.y - overlayOffset.y - h});
    }
}

}  // namespace parlor::columnsortext
