#pragma once

#include <memory>

#include "Game/Minigames/TableSort/Models/ItemCellModel.h"
#include "Game/Minigames/TableSort/Views/TableSortTraySlots.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor::tablesort {

class TableSortItemViewBase;

// One occupied panel slot, or a pooled muffin: the muffin's view (parented under it), its model
// and the glow under a three.
class TableSortTrayCellView : public engine::Component {
public:
    static constexpr float SlotSeconds = 4 / 60.0f;
    static constexpr float GlowSeconds = 0.05f;

    TableSortTrayCellView() { _receivesUpdates = false; }
    void OnDestroy() override;

    void SetCurrent(TableSortItemViewBase* view, std::unique_ptr<ItemCellModel> model);
    // Slides to `position` over count × 4 frames (out-sine), then the muffin plays its slide.
    void PlayTrayMove(engine::Vector3 position, int count);
    engine::Tween FadeInGlow();
    engine::Tween FadeOutGlow();
    void PlayPoolMove(engine::Vector3 target);
    void StopPoolMove();
    void Clear() {}

    // What is left of the running slide; 0 when none.
    float TrayMoveTimeLeft() const;
    TableSortItemViewBase* View() const { return _view.Get(); }
    ItemCellModel* Model() const { return _model.get(); }
    // The panel's slot list entry, 0 for a pooled muffin.
    int SlotId = 0;
    int _index = 0;

    engine::Ref<engine::SpriteRenderer> _glow;

private:
    engine::Ref<TableSortItemViewBase> _view;
    std::unique_ptr<ItemCellModel> _model;
    engine::Tween _trayMoveTween;
    engine::Tween _extraPoolMoveTween;
    engine::Tween _fadeInTween;
    engine::Tween _fadeOutTween;
};

}  // namespace parlor::tablesort
