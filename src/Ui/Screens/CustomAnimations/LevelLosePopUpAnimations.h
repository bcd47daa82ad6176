#pragma once

#include "Services/UiManagerService/CustomAnimationComponent.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace parlor {

// The lose popup's banner drops in with the overlay fading up, and its button rises a moment
// later; closing moves nothing.
class LevelLosePopUpAnimations : public CustomAnimationComponent {
public:
    static constexpr float DefaultEndPosOy = 150;

    // Template set-up: places the banner above, clears the overlay and lowers the button.
    void SetViews(engine::RectTransform* rootContainer, engine::RectTransform* banner, engine::RectTransform* button,
                  engine::Graphic* overlay);

    // Where the banner lands (its anchored y).
    void SetEndPosOy(float endPosOy) { _endPosOy = endPosOy; }

    engine::Tween Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float duration,
                          std::function<void()> onComplete) override;

private:
    void PlaceBannerAbove();

    engine::Ref<engine::RectTransform> _rootContainer;
    engine::Ref<engine::RectTransform> _banner;
    engine::Ref<engine::RectTransform> _button;
    engine::Ref<engine::Graphic> _overlay;
    float _endPosOy = DefaultEndPosOy;
    float _initialButtonY = 0;
    float _initialOverlayAlpha = 0;
};

}  // namespace parlor
