#pragma once

#include "Services/UiManagerService/CustomAnimationComponent.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

namespace parlor {

// The content pops past its end scale and settles (0.7 -> 1.3 -> 1 opening, 1 -> 0.4 -> 0.7
// closing with the default minimum), each half in half the duration; the overlay may fade in,
// out or both. The overlay's own alpha is what it fades back to and out from.
class PopScalePopUpAnimation : public CustomAnimationComponent {
public:
    // Template set-up; remembers the content's scale and the overlay's alpha as they are now.
    void SetViews(engine::Transform* content, engine::Graphic* overlay, bool fadeInOverlay, bool fadeOutOverlay);
    void SetMinScale(engine::Vector3 minScale) { _minScale = minScale; }

    engine::Tween Animate(engine::CanvasGroup& canvasGroup, bool isOpening, float duration,
                          std::function<void()> onComplete) override;

    float OriginalOverlayAlpha() const { return _originalOverlayAlpha; }

protected:
    void Awake() override { Remember(); }

private:
    void Remember();

    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Graphic> _overlay;
    engine::Vector3 _minScale{0.7f, 0.7f, 0.7f};
    bool _fadeInOverlay = false;
    bool _fadeOutOverlay = false;
    bool _remembered = false;
    float _originalOverlayAlpha = 0;
    engine::Vector3 _originalScale = engine::Vector3::One();
};

}  // namespace parlor
