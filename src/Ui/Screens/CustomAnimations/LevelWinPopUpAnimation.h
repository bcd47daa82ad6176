#pragma once

#include "Services/UiManagerService/CustomAnimationComponent.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
}

namespace parlor {

class LevelWinLevelOverlay;
class LevelWinOrderOverlay;

// The win popup's darkening fades in with the level overlay's entrance; it fades out with the
// level overlay's exit, or, once that overlay is gone, more slowly with the order overlay's.
class LevelWinPopUpAnimation : public CustomAnimationComponent {
public:
    static constexpr float OverlayAlpha = 0.7f;

    void SetViews(engine::Graphic* overlay, LevelWinLevelOverlay* level, LevelWinOrderOverlay* order);
    engine::Graphic* Overlay() const { return _overlay.Get(); }

    engine::Tween Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float duration,
                          std::function<void()> onComplete) override;

private:
    engine::Ref<engine::Graphic> _overlay;
    engine::Ref<LevelWinLevelOverlay> _level;
    engine::Ref<LevelWinOrderOverlay> _order;
};

}  // namespace parlor
