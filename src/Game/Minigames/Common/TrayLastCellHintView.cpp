/*
 * Drives the warning over a tray's last slots through two independent tween sequences, an endless
 * glow blink and a one-time text fly-in. EnableHint starts both only when the object goes from
 * inactive to active, and hiding kills both before the object is switched off. The two sequence
 * handles are the shared state: the header's IsBlinking and IsFlyingIn read them, and each
 * animation kills its previous run before building a new one.
 */
#include "Game/Minigames/Common/TrayLastCellHintView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Renderer2D.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor {

namespace {

// Only the alpha changes; a missing renderer is skipped.
void SetAlpha(engine::Renderer2D* renderer, float alpha) {
    if (!renderer) return;
    engine::Color c = renderer->GetColor();
    c.a = alpha;
    renderer->SetColor(c);
}

float Alpha(const engine::Renderer2D* renderer) { return renderer ? renderer->GetColor().a : 0.0f; }

// A null renderer reads as alpha 0 and ignores writes, so the tween still takes its full duration
// and keeps its place in a sequence.
engine::Tween FadeTo(engine::Renderer2D* renderer, float alpha, float duration, engine::Ease ease) {
    return engine::Tweens::To([renderer] { return Alpha(renderer); }, [renderer](float a) { SetAlpha(renderer, a); }, alpha, duration)
        .SetEase(ease);
}

}  // namespace

void TrayLastCellHintView::Configure(engine::Vector3 pos, engine::Vector3 pos2) {
    const engine::Vector3 offset{_offsetOx, _offsetOy, 0};
    if (engine::SpriteRenderer* glow = _glow.Get()) glow->GetTransform().SetPosition(pos + offset);
    if (engine::SpriteRenderer* glow = _glow1.Get()) glow->GetTransform().SetPosition(pos2 + offset);
}

void TrayLastCellHintView::EnableHint(bool isEnabled) {
    if (!isEnabled) {
        // The tweens go first, since a running blink would write its own alpha over the zeros set
        // below.
        KillAnimations();
        SetAlpha(_glow.Get(), 0);
        SetAlpha(_glow1.Get(), 0);
    } else if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
        Blink();
        FlyIn();
    }
    GetGameObject().SetActive(isEnabled);
}

void TrayLastCellHintView::Blink() {
    _glowAnimation.Kill();
    engine::SpriteRenderer* glow = _glow.Get();
    engine::SpriteRenderer* glow1 = _glow1.Get();
    SetAlpha(glow, 0);
    SetAlpha(glow1, 0);
    engine::Sequence sequence = engine::Tweens::Sequence();
    // Two blinks of two legs each: 4 * 8/60 s is about 0.53 s, and with the 2 s pause one loop
    // lasts about 2.53 s. The second glow joins the first one's legs, so it adds no time.
    for (int i = 0; i < 2; ++i) {
        sequence.Append(FadeTo(glow, 1, BlinkLeg, engine::Ease::OutQuad));
        if (glow1) sequence.Join(FadeTo(glow1, 1, BlinkLeg, engine::Ease::OutQuad));
        sequence.Append(FadeTo(glow, 0, BlinkLeg, engine::Ease::InQuad));
        if (glow1) sequence.Join(FadeTo(glow1, 0, BlinkLeg, engine::Ease::InQuad));
    }
    sequence.AppendInterval(BlinkPause);
    sequence.SetLoops(-1).SetLink(GetGameObject());
    _glowAnimation = sequence;
}

void TrayLastCellHintView::FlyIn() {
    engine::Renderer2D* text = _text.Get();
    engine::Transform* from = _flyFromPoint.Get();
    engine::Transform* to = _flyToPoint.Get();
    // Without the text or either end point there is no fly-in, while the glows blink all the same.
    if (!text || !from || !to) return;
    _textAnimation.Kill();
    engine::Transform* t = &text->GetTransform();
    engine::Vector3 p = t->Position();
    t->SetPosition({p.x, from->Position().y, p.z});
    SetAlpha(text, 0);
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence
        .Append(engine::Tweens::To([t] { return t->Position().y; },
                                   [t](float y) {
                                       // The position is read afresh at each step so that only y
                                       // is driven and x and z keep whatever they hold then.
                                       engine::Vector3 q = t->Position();
                                       t->SetPosition({q.x, y, q.z});
                                   },
                                   to->Position().y, FlyDuration)
                    .SetEase(engine::Ease::OutBack))
        .Join(FadeTo(text, 1, TextFadeDuration, engine::Ease::Linear));
    sequence.OnComplete([this] { _textAnimation = {}; }).SetLink(GetGameObject());
    _textAnimation = sequence;
}

void TrayLastCellHintView::KillAnimations() {
    _glowAnimation.Kill();
    _textAnimation.Kill();
    _glowAnimation = {};
    _textAnimation = {};
}

void TrayLastCellHintView::OnDestroy() { KillAnimations(); }

}  // namespace parlor
