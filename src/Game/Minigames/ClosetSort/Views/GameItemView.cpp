/*
 * Draws an item and plays its moments as tweens on the separate transform in visual, with animator
 * triggers beside them. A pick raises visual, a put-back or the start of a move lowers it, a
 * refused tap shakes it and a merge shrinks it. A missing sprite, particle view or visual skips
 * just that part.
 */
#include "Game/Minigames/ClosetSort/Views/GameItemView.h"

#include "Game/Core/Views/ParticlesView.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortConstants.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortItemAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::closetsort {

// With the step of 100 stated in the base class, index 2 gives 200; a box's 250 then fits below
// the next index at 300.
int GameItemView::GetLayerOrder(int index) { return index * ClosetSortConstants::GameItemSortingOrder; }

void GameItemView::SetVisuals(const VisualsCfg& visuals) {
    if (engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->SetSprite(visuals.sprite);
        sprite->SetColor(visuals.tint);
    }
    if (ParticlesView* particles = _particles.Get())
        particles->Init(visuals.particles.colors, GetLayerOrder(ClosetSortConstants::MatchParticlesLayerIndex));
}

void GameItemView::LiftTo(float y) {
    engine::Transform* transform = visual.Get();
    if (!transform) return;
    // Two lifts writing y at once would fight. Ending the old one lets a quick pick and put-back
    // continue from the current height.
    _lift.Kill();
    _lift = engine::Tweens::To([transform] { return transform->LocalPosition().y; },
                               [transform](float v) {
                                   // x and z are read afresh at each step, so a shake's sideways
                                   // offset is not overwritten.
                                   engine::Vector3 p = transform->LocalPosition();
                                   transform->SetLocalPosition({p.x, v, p.z});
                               },
                               y, 8 / 60.0f)
                .SetEase(engine::Ease::OutQuad)
                .SetLink(GetGameObject());
}

void GameItemView::Select(bool isSelected, bool isMove) {
    _selected = isSelected;
    if (isSelected) {
        ClosetSortItemAnimation::Trigger(Animator(), ClosetSortItemAnimation::Move);
        LiftTo(SelectedLift);
        return;
    }
    // The item stays raised here, and StartMove lowers it during the travel.
    if (isMove) return;
    ClosetSortItemAnimation::Trigger(Animator(), ClosetSortItemAnimation::MoveBack);
    LiftTo(0);
}

void GameItemView::StartMove() {
    ShelfItemViewBase::StartMove();
    // The lift of the pick eases off on the way.
    LiftTo(0);
}

void GameItemView::TriggerMerge(ItemMergeType mergeType) {
    // The side is set before the trigger, so the animator already has it when the merge starts.
    if (engine::Animator* animator = Animator()) animator->SetInteger(ClosetSortItemAnimation::MergePos, static_cast<int>(mergeType));
    ClosetSortItemAnimation::Trigger(Animator(), ClosetSortItemAnimation::Merge);
    engine::Transform* transform = visual.Get();
    if (!transform) return;
    // The outer two close in on the middle one and all three shrink away.
    const float towards = mergeType == ItemMergeType::Left ? 0.5f : mergeType == ItemMergeType::Right ? -0.5f : 0.0f;
    // A left item slides to x 0.5 and a right one to -0.5 in 14/60, about 0.23 seconds. Join runs
    // the shrink beside the slide, not after it.
    engine::Sequence shrink = engine::Tweens::Sequence();
    shrink.Append(engine::Tweens::MoveLocal(*transform, {towards, transform->LocalPosition().y, 0}, 14 / 60.0f).SetEase(engine::Ease::InQuad));
    shrink.Join(engine::Tweens::ScaleLocal(*transform, 0.0f, 14 / 60.0f).SetEase(engine::Ease::InBack));
    shrink.SetLink(GetGameObject());
}

void GameItemView::PlayParticles() {
    if (ParticlesView* particles = _particles.Get()) particles->PlayParticles(true);
}

void GameItemView::WrongClick() {
    ClosetSortItemAnimation::Trigger(Animator(), ClosetSortItemAnimation::WrongMove);
    engine::Transform* transform = visual.Get();
    if (!transform) return;
    engine::Sequence shake = engine::Tweens::Sequence();
    // Four steps of 4/60 make about 0.27 seconds, and the last brings x back to 0. y is read while
    // the sequence is built, so a shake keeps the height it began with.
    for (const float x : {0.08f, -0.08f, 0.05f, 0.0f})
        shake.Append(engine::Tweens::MoveLocal(*transform, {x, transform->LocalPosition().y, 0}, 4 / 60.0f));
    shake.SetLink(GetGameObject());
}

}  // namespace parlor::closetsort
