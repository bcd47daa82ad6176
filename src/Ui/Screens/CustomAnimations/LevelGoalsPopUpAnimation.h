#pragma once

#include "Services/UiManagerService/CustomAnimationComponent.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace parlor {

// The goals popup slides in from above, stays a while, and slides out below; the overlay fades
// with it. The duration it is given is a number of frames.
class LevelGoalsPopUpAnimation : public CustomAnimationComponent {
public:
    static constexpr int OverlayFadeFrames = 7;
    static constexpr int HoldFrames = 70;

    // Template set-up; remembers the overlay's alpha and clears it.
    void SetViews(engine::RectTransform* content, engine::RectTransform* banner, engine::Graphic* overlay);

    engine::Tween Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float durationInFrames,
                          std::function<void()> onComplete) override;

private:
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _banner;
    engine::Ref<engine::Graphic> _overlay;
    float _initialOverlayAlpha = 0;
};

}  // namespace parlor
