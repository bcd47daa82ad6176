/*
 * Draws an open piece and adds glow and squash to the movement inherited from the base. Move and
 * FlyToRod let the base build the tween, then switch the glow at once. The squash is not started
 * by those methods: it follows the animator, whose state changes arrive through the signal
 * connected in Awake, so it plays whichever caller set the trigger.
 */
#include "Game/Minigames/ColumnSort/Views/RodItemView.h"

#include <cmath>

#include "Game/Minigames/ColumnSort/Views/RodItemAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::columnsort {

namespace {

// Alpha is left alone: a channel of 0.5 with k 0.7 becomes 0.35.
engine::Color Darker(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

void RodItemView::Awake() {
    if (engine::Animator* animator = _animator.Get())
        _stateEntered = animator->StateEntered().Connect([this](int, const std::string& state) { OnStateEntered(state); });
}

void RodItemView::Init(const RodItemSprites& sprites) {
    _sprites = sprites;
    if (engine::SpriteRenderer* f = front.Get()) {
        f->SetSprite(sprites.front);
        f->SetColor(sprites.tint);
    }
    if (engine::SpriteRenderer* b = back.Get()) {
        b->SetSprite(sprites.back);
        b->SetColor(Darker(sprites.tint, 0.7f));
    }
    if (engine::SpriteRenderer* g = activeSpriteGlow.Get()) g->SetColor(RodItemSprites::ToColor(sprites.activeSpriteGlowColor));
    if (engine::SpriteRenderer* g = activeSpriteOutlineGlow.Get())
        g->SetColor(RodItemSprites::ToColor(sprites.activeSpriteOutlineGlowColor));
    SetGlow(false);
}

void RodItemView::Reveal() { RodItemAnimation::Trigger(ItemAnimator(), RodItemAnimation::Reveal); }

// A curve left unset falls back to the base's linear one.
engine::EaseFunction RodItemView::GetFlyCurveType(FlyCurveType type) {
    const engine::EaseFunction& curve = type == FlyCurveType::Up     ? flyUpLevelCurve
                                        : type == FlyCurveType::Down ? flyDownLevelCurve
                                                                     : flySameLevelCurve;
    return curve ? curve : RodItemViewBase::GetFlyCurveType(type);
}

float RodItemView::Move(float moveToOy, bool isUp, int indexInAnimation, int indexInRodFromTop, int capacity) {
    float duration = RodItemViewBase::Move(moveToOy, isUp, indexInAnimation, indexInRodFromTop, capacity);
    // Takes effect immediately, even when the piece's own lift is delayed behind others in the
    // run.
    SetGlow(isUp);
    return duration;
}

float RodItemView::FlyToRod(engine::Vector3 toPos, float toOy, int index, engine::Vector3 oldFlyTo, int itemsCount,
                            int capacity, bool isRodCompleted) {
    float duration = RodItemViewBase::FlyToRod(toPos, toOy, index, oldFlyTo, itemsCount, capacity, isRodCompleted);
    SetGlow(false);
    return duration;
}

bool RodItemView::IsGlowing() const {
    const engine::SpriteRenderer* g = activeSpriteGlow.Get();
    // Also false while the piece's object is inactive, as inside a closed box.
    return g && g->IsActiveAndEnabled();
}

void RodItemView::SetGlow(bool on) {
    if (engine::SpriteRenderer* g = activeSpriteGlow.Get()) g->SetEnabled(on);
    if (engine::SpriteRenderer* g = activeSpriteOutlineGlow.Get()) g->SetEnabled(on);
}

void RodItemView::OnStateEntered(const std::string& state) {
    engine::Transform* v = visual.Get();
    if (!v) return;
    // A squash on landing and bouncing, a stretch on a reveal; always back to rest.
    float x = 1, y = 1, time = 0;
    if (state == "Settle") x = 1.08f, y = 0.88f, time = 10 / 60.0f;
    else if (state == "SettleFull") x = 1.12f, y = 0.84f, time = 20 / 60.0f;
    else if (state == "Hit") x = 1.05f, y = 0.93f, time = 8 / 60.0f;
    else if (state == "HitComplete") x = 1.08f, y = 0.9f, time = 14 / 60.0f;
    else if (state == "Reveal") x = 0.9f, y = 1.12f, time = 12 / 60.0f;
    // Idle, Wobble, Flying and Explode leave time at 0. Returning before the kill lets a running
    // squash finish when the animator drops back to Idle.
    if (time <= 0) return;
    engine::Tweens::KillTweensOf(*v);
    // A squash cut off midway leaves an odd scale; starting again from 1 stops such leftovers from
    // showing.
    v->SetLocalScale({1, 1, 1});
    engine::Sequence punch = engine::Tweens::Sequence();
    // Two fifths of the time go into the squash and three fifths into the springy return: Settle's
    // 10 frames split into 4 and 6.
    punch.Append(engine::Tweens::ScaleLocal(*v, {x, y, 1}, time * 0.4f));
    punch.Append(engine::Tweens::ScaleLocal(*v, {1, 1, 1}, time * 0.6f).SetEase(engine::Ease::OutBack));
    // The target is what lets KillTweensOf above find this sequence next time.
    punch.SetTarget(*v);
}

}  // namespace parlor::columnsort
