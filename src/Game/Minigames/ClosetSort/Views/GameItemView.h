#pragma once

#include "Game/Minigames/ClosetSort/Views/ClosetSortConfig.h"
#include "Game/Minigames/ClosetSort/Views/ShelfItemViewBase.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace parlor {
class ParticlesView;
}

namespace parlor::closetsort {

// A visible item: its sprite, lifted while picked, shaken on a refused tap, shrinking as it
// vanishes in a run, with its particles.
class GameItemView : public ShelfItemViewBase {
public:
    static constexpr float SelectedLift = 0.22f;

    int GetLayerOrder(int index) override;
    // The kind's sprite and tint; the particles take its colours at the particles' layer order.
    void SetVisuals(const VisualsCfg& visuals);
    void Select(bool isSelected, bool isMove) override;
    void TriggerMerge(ItemMergeType mergeType) override;
    void PlayParticles() override;
    void WrongClick() override;
    void StartMove() override;

    bool IsSelected() const { return _selected; }

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<ParticlesView> _particles;
    // What the lift and shake move, so the item's own position stays the cell's.
    engine::Ref<engine::Transform> visual;

private:
    void LiftTo(float y);

    bool _selected = false;
    engine::Tween _lift;
};

}  // namespace parlor::closetsort
