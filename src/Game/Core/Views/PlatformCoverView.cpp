/*
 * Sizes a platform sprite to its item count and sets its drawing order.
 */
#include "Game/Core/Views/PlatformCoverView.h"

#include <cmath>

#include "engine/world/SpriteRenderer.h"

namespace parlor {

void PlatformCoverView::ConfigureForItems(int count) {
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (!sprite) return;
    // With the default measures and 3 items, 888 ÷ 459 rounds up to 2 tiles, and the width is 1158
    // ÷ 336, about 3.45 units.
    float tiles = std::ceil((itemWidth * static_cast<float>(count) - 2 * offsetX) / tiledWidth);
    float width = (offsetForOverlap * static_cast<float>(count - 1) + 2 * offsetX + tiledWidth * tiles) / ppu;
    sprite->SetSize({width, sprite->Size().y});
}

void PlatformCoverView::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->SetOrderInLayer(order);
}

}  // namespace parlor
