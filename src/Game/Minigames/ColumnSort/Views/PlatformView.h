#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor::columnsort {

class RodView;

// A platform of evenly spaced slots, in pixel measures over pixels per unit; rods (and closet
// shelves) stand on its slots.
class PlatformView : public engine::Component {
public:
    static constexpr float ExtraRodSlideTime = 0.25f;

    PlatformView() { _receivesUpdates = false; }

    // Sized for `count` slots; the sprite takes that width (height kept), both times the scale.
    void ConfigureForItems(int count);
    // The slot's world position: centred slots (339 + spacing) ÷ 336 units apart with the defaults.
    engine::Vector3 GetPositionForItem(int index) const;
    void AddRod(RodView& rod) { _rods.push_back(&rod); }
    int RodsCounter() const { return static_cast<int>(_rods.size()); }
    // One more slot; the rods slide to their new places over 0.25 s.
    void PrepareForExtraRod();
    void SetSortingOrder(int order);

    float SizeX() const { return _sizeX; }
    int RodsCount() const { return _rodsCount; }
    float Spacing() const { return spacing; }
    float Ppu() const { return ppu; }
    const std::vector<engine::Ref<RodView>>& Rods() const { return _rods; }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Vector3 rodOffset{0, 0.12f, 0};
    float w = 459;
    float offsetX = 60;
    float ppu = 336;
    float spacing = 0;
    float scale = 1;

private:
    std::vector<engine::Ref<RodView>> _rods;
    float _sizeX = 0;
    int _rodsCount = 0;
    float _spriteHeight = -1;
};

}  // namespace parlor::columnsort
