#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Renderer2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace parlor {

// The nearly-full warning of a tray: one or two glows blink over the last slots and the warning
// flies in. The game decides when it shows; showing it again while shown restarts nothing.
class TrayLastCellHintView : public engine::Component {
public:
    static constexpr float BlinkLeg = 8 / 60.0f;
    static constexpr float BlinkPause = 2.0f;
    static constexpr float FlyDuration = 0.3f;
    static constexpr float TextFadeDuration = 5 / 60.0f;

    TrayLastCellHintView() { _receivesUpdates = false; }

    // Places the glows over `pos` and (the second glow, when there is one) `pos2`.
    void Configure(engine::Vector3 pos, engine::Vector3 pos2);
    void EnableHint(bool isEnabled);

    bool IsBlinking() const { return _glowAnimation.IsActive(); }
    bool IsFlyingIn() const { return _textAnimation.IsActive(); }

    float _offsetOx = 0;
    float _offsetOy = 0;
    engine::Ref<engine::SpriteRenderer> _glow;
    engine::Ref<engine::SpriteRenderer> _glow1;
    // The warning (a world renderer: the board is drawn in the world).
    engine::Ref<engine::Renderer2D> _text;
    engine::Ref<engine::Transform> _flyFromPoint;
    engine::Ref<engine::Transform> _flyToPoint;

protected:
    void OnDestroy() override;

private:
    void Blink();
    void FlyIn();
    void KillAnimations();

    engine::Tween _glowAnimation;
    engine::Tween _textAnimation;
};

}  // namespace parlor
