/*
 * Works out the platform's width and slot positions from pixel measures, and makes room for an
 * extra rod. ConfigureForItems must run before GetPositionForItem, which centres the slots with
 * the stored width.
 */
#include "Game/Minigames/ColumnSort/Views/PlatformView.h"

#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

void PlatformView::ConfigureForItems(int count) {
    _rodsCount = count;
    float slot = w - 2 * offsetX;
    // The width is kept unscaled. With the defaults a slot is 339 pixels, so two slots give (120 +
    // 678) / 336 = 2.375 units, with centres about 0.504 either side of the middle.
    _sizeX = (spacing * static_cast<float>(count - 1) + 2 * offsetX + slot * static_cast<float>(count)) / ppu;
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
        // The height is read once, while still negative, so later calls do not scale an already
        // scaled height.
        if (_spriteHeight < 0) _spriteHeight = sprite->Size().y;
        sprite->SetSize({_sizeX * scale, _spriteHeight * scale});
    }
}

engine::Vector3 PlatformView::GetPositionForItem(int index) const {
    float slot = w - 2 * offsetX;
    float i = static_cast<float>(index);
    float x = (spacing * i + slot * i + offsetX + slot / 2) / ppu - _sizeX / 2;
    engine::Vector3 origin = GetTransform().Position();
    return {origin.x + (rodOffset.x + x) * scale, origin.y + rodOffset.y * scale, origin.z + rodOffset.z * scale};
}

void PlatformView::PrepareForExtraRod() {
    // Comes first, because the new positions depend on the new width. The last slot stays free for
    // the caller's rod.
    ConfigureForItems(_rodsCount + 1);
    for (size_t i = 0; i < _rods.size(); ++i) {
        RodView* rod = _rods[i].Get();
        // A rod that is gone still uses up its index, so the others keep their slots.
        if (!rod) continue;
        engine::Transform& t = rod->GetTransform();
        engine::Vector3 to = GetPositionForItem(static_cast<int>(i));
        engine::Tweens::To([&t] { return t.Position(); }, [&t](engine::Vector3 p) { t.SetPosition(p); }, to, ExtraRodSlideTime)
            .SetEase(engine::Ease::OutBack)
            .SetLink(rod->GetGameObject());
    }
}

void PlatformView::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetOrderInLayer(order);
}

}  // namespace parlor::columnsort
