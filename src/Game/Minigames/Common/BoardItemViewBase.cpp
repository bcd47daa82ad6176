/*
 * Turns pointer events into taps and holds through a small state machine, and builds the tweens
 * that carry an item along its route and into the tray. A press starts a timer, the frame update
 * promotes it to a hold, leaving the item cancels it, and release decides which handlers run. With
 * the pointer-down option on, a press is a tap at once and the other pointer events are ignored.
 * Only the move to the tray is remembered, so it alone can be cancelled by a later call.
 */
#include "Game/Minigames/Common/BoardItemViewBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace parlor {

namespace {

// A tween of one world coordinate of `transform` (0 x, 1 y), bound to its object.
engine::Tween WorldAxisTo(engine::Transform& transform, int axis, float end, float duration) {
    engine::Transform* t = &transform;
    return engine::Tweens::To([t, axis] { return axis == 0 ? t->Position().x : t->Position().y; },
                              [t, axis](float v) {
                                  // The position is read afresh at every step and only one
                                  // coordinate changed, so an x tween and a y tween can run
                                  // together without undoing each other.
                                  engine::Vector3 p = t->Position();
                                  (axis == 0 ? p.x : p.y) = v;
                                  t->SetPosition(p);
                              },
                              end, duration)
        .SetLink(transform.GetGameObject());
}

engine::Tween LocalAxisTo(engine::Transform& transform, int axis, float end, float duration) {
    engine::Transform* t = &transform;
    return engine::Tweens::To([t, axis] { return axis == 0 ? t->LocalPosition().x : t->LocalPosition().y; },
                              [t, axis](float v) {
                                  engine::Vector3 p = t->LocalPosition();
                                  (axis == 0 ? p.x : p.y) = v;
                                  t->SetLocalPosition(p);
                              },
                              end, duration)
        .SetLink(transform.GetGameObject());
}

}  // namespace

void BoardItemViewBase::SetServices(IHapticsService& hapticsService) {
    GameItemViewBase::SetServices(hapticsService);
    // The base gets its services first, then the derived view sets up its sounds through this pure
    // virtual hook.
    SetAudioPresenter();
}

void BoardItemViewBase::OnPointerDown(engine::PointerEventData&) {
    if (_usePointerDown) {
        HandleClick();
        return;
    }
    _holdTimer = 0;
    _pointerState = PointerState::Down;
}

void BoardItemViewBase::Update(float dt) {
    // Time counts only while the pointer is down on the item, so a cancelled press keeps the time
    // it had gathered.
    if (_usePointerDown || _pointerState != PointerState::Down) return;
    _holdTimer += dt;
    // With updates of 0.1 s the timer reads 0.1, 0.2, 0.3, and the hold starts on the third. The
    // state change stops it from starting twice.
    if (_holdTimer >= HoldThreshold) {
        _pointerState = PointerState::Holding;
        HandleStartClickHolding();
    }
}

void BoardItemViewBase::OnPointerExit(engine::PointerEventData&) {
    if (_usePointerDown || _pointerState == PointerState::None) return;
    _pointerState = PointerState::Canceled;
}

void BoardItemViewBase::OnPointerEnter(engine::PointerEventData&) {
    if (_usePointerDown || _pointerState != PointerState::Canceled) return;
    // Coming back resumes the press: with 0.1 s gathered it is Down again and goes on counting,
    // with 0.3 s it is Holding at once. The start handler is not called a second time.
    _pointerState = _holdTimer >= HoldThreshold ? PointerState::Holding : PointerState::Down;
}

void BoardItemViewBase::OnPointerUp(engine::PointerEventData&) {
    if (_usePointerDown) return;
    const PointerState state = _pointerState;
    const bool clicked = state == PointerState::Down || state == PointerState::Holding;
    // Reset first: a tap handler may tear the board down or press again.
    _holdTimer = 0;
    _pointerState = PointerState::None;
    if (clicked) HandleClick();
    // The saved state is used because the member is already reset. Down gives a tap only; Holding
    // gives a tap, then a stop with true; Canceled gives a stop with false. A press cancelled
    // before the threshold therefore gets a stop without a start, which overrides must accept.
    if (state == PointerState::Holding || state == PointerState::Canceled) HandleStopClickHolding(clicked);
}

void BoardItemViewBase::HandleClick() { _onClicked.Emit(_position, *this); }

engine::Vector3 BoardItemViewBase::PositionForParticles() { return GetTransform().Position(); }

engine::Tween BoardItemViewBase::PlaySlideAboveTheTray(float x, float duration) {
    return WorldAxisTo(GetTransform(), 0, x, duration).SetEase(engine::Ease::InOutQuad);
}

void BoardItemViewBase::TryKillMoveAnimation() {
    if (_moveToTrayAnimation.IsActive()) _moveToTrayAnimation.Kill();
    // The handle is cleared even when the tween was no longer active, so no finished tween stays
    // stored.
    _moveToTrayAnimation = {};
}

engine::Tween BoardItemViewBase::PlayMoveToTray(float duration) {
    // A move still running would write the same local position and scale as the new one, so it is
    // ended first.
    TryKillMoveAnimation();
    engine::Transform& transform = GetTransform();
    engine::Sequence sequence = engine::Tweens::Sequence();
    // Joined tweens start together, so move and scale both take the full duration and the sequence
    // lasts no longer than that.
    sequence.Append(engine::Tweens::MoveLocal(transform, {0, 0, 0}, duration).SetEase(engine::Ease::InOutQuad))
        .Join(engine::Tweens::ScaleLocal(transform, 1.0f, duration).SetEase(engine::Ease::InOutQuad));
    sequence.OnComplete([this] { _moveToTrayAnimation = {}; }).SetLink(GetGameObject());
    _moveToTrayAnimation = sequence;
    return sequence;
}

// Only local x and y change; local z and scale keep their values. TryKillMoveAnimation does not
// stop this tween.
engine::Tween BoardItemViewBase::PlayJumpToTray(float duration) {
    engine::Transform& transform = GetTransform();
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(LocalAxisTo(transform, 0, 0, duration).SetEase(engine::Ease::Linear))
        .Join(LocalAxisTo(transform, 1, 0, duration).SetEase(engine::Ease::Linear));
    sequence.SetLink(GetGameObject());
    return sequence;
}

// Moves world x and y together and leaves z alone. The two axes take different eases on a
// diagonal, which bends the path into a curve; without a direction both are linear and the path is
// straight.
engine::Task<void> BoardItemViewBase::PlayShift(engine::Vector3 position, DiagonalDirection direction) {
    engine::Transform& transform = GetTransform();
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.Append(WorldAxisTo(transform, 1, position.y, ShiftDuration)
                        .SetEase(GetEaseForDiagonalDirectionY(direction, engine::Ease::Linear)))
        .Join(WorldAxisTo(transform, 0, position.x, ShiftDuration)
                  .SetEase(GetEaseForDiagonalDirectionX(direction, engine::Ease::Linear)));
    sequence.SetLink(GetGameObject());
    co_await sequence.AwaitCompletion();
}

// Halfway through an Inner step x has covered a quarter of its way (0.5 squared) and y three
// quarters, so the item goes mostly vertically first. Outer swaps the two.
engine::Ease BoardItemViewBase::GetEaseForDiagonalDirectionX(DiagonalDirection direction, engine::Ease fallback) {
    switch (direction) {
        case DiagonalDirection::Inner: return engine::Ease::InQuad;
        case DiagonalDirection::Outer: return engine::Ease::OutQuad;
        case DiagonalDirection::None: break;
    }
    return fallback;
}

// Mirrors the x version. The pair must stay opposite, because equal eases on both axes would give
// a straight line.
engine::Ease BoardItemViewBase::GetEaseForDiagonalDirectionY(DiagonalDirection direction, engine::Ease fallback) {
    switch (direction) {
        case DiagonalDirection::Inner: return engine::Ease::OutQuad;
        case DiagonalDirection::Outer: return engine::Ease::InQuad;
        case DiagonalDirection::None: break;
    }
    return fallback;
}

}  // namespace parlor
