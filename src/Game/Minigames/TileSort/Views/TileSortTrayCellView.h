#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor::tilesort {

class TileSortBoardItemView;

// One occupied tray slot: holds the tile's view and the glow under a completed three.
class TileSortTrayCellView : public engine::Component {
public:
    static constexpr float SlotSlideDuration = 6 / 60.0f;
    static constexpr float GlowFadeDuration = 0.05f;

    TileSortTrayCellView() { _receivesUpdates = false; }

    void SetCurrent(TileSortBoardItemView& view);
    TileSortBoardItemView* View() const { return _view.Get(); }
    // Slides to the world `position` over `count` slots' time, then lets the tile play its slide.
    engine::Tween PlayTrayMove(engine::Vector3 position, int count);
    engine::Tween FadeInGlow();
    engine::Tween FadeOutGlow();
    float TrayMoveTimeLeft() const;
    // Lets the tile go (undo): its flight and the cell's slide stop, the view leaves the cell.
    void DetachView();

    int Key = 0;
    engine::Ref<engine::SpriteRenderer> _glow;

private:
    engine::Ref<TileSortBoardItemView> _view;
    engine::Tween _trayMoveTween;
};

}  // namespace parlor::tilesort
