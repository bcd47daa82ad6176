#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor {

// A tiled platform sprite as wide as the items it carries (pixel measures over pixels per unit).
class PlatformCoverView : public engine::Component {
public:
    PlatformCoverView() { _receivesUpdates = false; }

    // tiles = ceil((item width × count − 2 × offset) ÷ tile width); the drawn width is
    // (overlap × (count − 1) + 2 × offset + tile width × tiles) ÷ ppu, the height kept.
    void ConfigureForItems(int count);
    void SetSortingOrder(int order);

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float itemWidth = 336;
    float tiledWidth = 459;
    float offsetX = 60;
    float offsetForOverlap = 60;
    float ppu = 336;
};

}  // namespace parlor
