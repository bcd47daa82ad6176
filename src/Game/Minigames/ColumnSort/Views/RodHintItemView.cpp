/*
 * Fades a translucent copy of a piece in and out. Init dresses it in a colour, and EnableHintItem
 * runs one linked tween at a time, killing the previous one before starting the next. The game
 * object is active while the hint shows or fades, and is switched off when the fade-out ends.
 */
#include "Game/Minigames/ColumnSort/Views/RodHintItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

namespace {
constexpr float FadeTime = 5 / 60.0f;
}

void RodHintItemView::Init(const RodItemSprites& sprites) {
    if (engine::SpriteRenderer* f = front.Get()) {
        f->SetSprite(sprites.front);
        f->SetColor(sprites.tint);
    }
    if (engine::SpriteRenderer* b = back.Get()) {
        b->SetSprite(sprites.back);
        b->SetColor(sprites.tint);
    }
    // Comes after the tints, since setting them also overwrites alpha.
    SetAlpha(_isHintActive ? ShownAlpha : 0);
}

void RodHintItemView::EnableHintItem(bool isActive) {
    if (_isHintActive == isActive) return;
    _isHintActive = isActive;
    // Without this, an unfinished fade-out would still reach its last callback and deactivate a
    // hint that has just been shown again.
    _hintItemTween.Kill();
    engine::Transform& transform = GetTransform();
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (isActive) {
        GetGameObject().SetActive(true);
        SetAlpha(0);
        transform.SetLocalScale({0.7f, 0.7f, 1});
        sequence.Append(engine::Tweens::Float(0, ShownAlpha, FadeTime, [this](float a) { SetAlpha(a); }));
        sequence.Join(engine::Tweens::ScaleLocal(transform, 1.0f, FadeTime));
        sequence.AppendCallback([this] { _hintItemTween = {}; });
    } else {
        transform.SetLocalScale({1, 1, 1});
        // Starts from the present alpha, so a hint hidden halfway through its fade-in, say at
        // 0.15, does not flash up to 0.3 first.
        sequence.Append(engine::Tweens::Float(Alpha(), 0, FadeTime, [this](float a) { SetAlpha(a); }));
        sequence.AppendCallback([this] {
            GetGameObject().SetActive(false);
            _hintItemTween = {};
        });
    }
    sequence.SetLink(GetGameObject());
    _hintItemTween = sequence;
}

void RodHintItemView::SetAlpha(float alpha) {
    for (engine::SpriteRenderer* sprite : {front.Get(), back.Get()}) {
        if (!sprite) continue;
        engine::Color c = sprite->GetColor();
        sprite->SetColor({c.r, c.g, c.b, alpha});
    }
}

// The front sprite answers for both, as SetAlpha gives them the same value; without a front it is
// 0.
float RodHintItemView::Alpha() const {
    const engine::SpriteRenderer* f = front.Get();
    return f ? f->GetColor().a : 0;
}

}  // namespace parlor::columnsort
