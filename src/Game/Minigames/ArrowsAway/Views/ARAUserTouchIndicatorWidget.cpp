/*
 * Plays a short ripple from two sprites under one container, which is switched on for the ripple
 * and off again when it completes. BuildTemplate makes the sprites transparent and the container
 * inactive; ShowAtPosition stops the running sequence, places and resets the sprites, and builds a
 * new sequence. The container's active flag is the state that IsShowing reports.
 */
#include "Game/Minigames/ArrowsAway/Views/ARAUserTouchIndicatorWidget.h"

#include <memory>

#include "Game/Core/Views/SpriteTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::arrowsaway {

namespace {

// The ring draws at 40 and the dot at 41, both under the pick dim's 50.
constexpr int RippleOrder = 40;

// The lambda looks the sprite up through its Ref at each step, so one destroyed in mid-tween is
// skipped. The colour is read back each time so that only alpha changes.
engine::Tween RippleAlphaTo(engine::Ref<engine::SpriteRenderer> sprite, float alpha, float duration) {
    return engine::Tweens::Float(sprite ? sprite->GetColor().a : 0.0f, alpha, duration, [sprite](float a) {
        if (engine::SpriteRenderer* s = sprite.Get()) {
            engine::Color c = s->GetColor();
            c.a = a;
            s->SetColor(c);
        }
    });
}

void SetRippleAlpha(engine::SpriteRenderer* sprite, float alpha) {
    if (!sprite) return;
    engine::Color c = sprite->GetColor();
    c.a = alpha;
    sprite->SetColor(c);
}

}  // namespace

void ARAUserTouchIndicatorWidget::BuildTemplate(engine::GameObject& root) {
    auto* widget = root.AddComponent<ARAUserTouchIndicatorWidget>();
    engine::GameObject* container = root.CreateChild("Container");
    widget->_container = container;
    widget->_outer = SpriteTemplates::Add(*container, "Ring", "ring", {0.5f, 0.5f}, {1, 1, 1, 0}, {}, RippleOrder);
    widget->_inner = SpriteTemplates::Add(*container, "Dot", "circle", {0.2f, 0.2f}, {1, 1, 1, 0}, {}, RippleOrder + 1);
    container->SetActive(false);
}

void ARAUserTouchIndicatorWidget::Setup() { SetParams(std::make_shared<VoidType>()); }

bool ARAUserTouchIndicatorWidget::IsShowing() const {
    const engine::GameObject* container = _container.Get();
    return container && container->ActiveSelf();
}

void ARAUserTouchIndicatorWidget::ShowAtPosition(engine::Vector3 position) {
    // Stopped first, so that an earlier ripple cannot drive the same sprites or hide the container
    // halfway through the new one.
    _anim.Kill();
    engine::GameObject* container = _container.Get();
    if (!container) return;
    container->GetTransform().SetPosition(position);
    container->SetActive(true);
    SetRippleAlpha(_outer.Get(), 0);
    SetRippleAlpha(_inner.Get(), 0);

    engine::Sequence fade = engine::Tweens::Sequence();
    fade.Append(RippleAlphaTo(_outer, RingPeakAlpha, 0.05f));
    fade.AppendInterval(0.1166667f);
    fade.Insert(0.05f, RippleAlphaTo(_outer, 0, 0.1f));
    fade.Insert(0.10f, RippleAlphaTo(_inner, 0, 0.05f));

    engine::Sequence main = engine::Tweens::Sequence();
    if (engine::SpriteRenderer* outer = _outer.Get()) {
        // The last ripple left the ring widened, so it returns to 1 before growing to 3 over
        // 16/60, about 0.267 seconds.
        outer->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
        main.Append(engine::Tweens::ScaleLocal(outer->GetGameObject().GetTransform(), RingEndScale, Duration).SetEase(engine::Ease::OutQuad));
    } else {
        // Without a ring the sequence still lasts Duration, so the container is hidden at the
        // usual time.
        main.AppendInterval(Duration);
    }
    main.Join(RippleAlphaTo(_inner, DotPeakAlpha, 0.0333333f).SetEase(engine::Ease::OutQuad));
    main.Join(fade);
    engine::Ref<engine::GameObject> owner = _container;
    main.OnComplete([owner] {
        if (engine::GameObject* c = owner.Get()) c->SetActive(false);
    });
    main.SetLink(*container);
    _anim = main;
}

void ARAUserTouchIndicatorWidget::Dispose() {
    VTWidget::Dispose();
    _anim.Kill();
}

}  // namespace parlor::arrowsaway
