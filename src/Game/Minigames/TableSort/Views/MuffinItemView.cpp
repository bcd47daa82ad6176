/*
 * Draws a muffin, sizes its tap area and plays its short animations. Movement along the route is
 * left to the owner of the object, while the tweens here work on the child visual, so the two do
 * not fight over one transform. Two stored tweens share that visual: _bounce for lifts and the
 * refusal shake, _idle for the looping variation. The active flag drives both the shade and the
 * height of the tap area.
 */
#include "Game/Minigames/TableSort/Views/MuffinItemView.h"

#include <string>

#include "Game/Minigames/Common/IBoardItemAudio.h"
#include "Game/Minigames/TableSort/Views/TableSortPalette.h"
#include "Services/Automation/AutomatedInteractionId.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tablesort {

namespace {

// Scales the colour channels only; alpha is kept, so a shaded muffin is darker but no more
// transparent.
engine::Color Shade(engine::Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

}  // namespace

void MuffinItemView::Init(const ItemDataDto& kind, Vector2Int position) {
    // The kind is stored first because Recolour reads its colour.
    _kind = kind;
    SetItemMatchParticlesColors({TableSortPalette::Top(kind.Color), TableSortPalette::Glow(kind.Color)});
    SetItemMatchTrayColor(TableSortPalette::Glow(kind.Color));
    Place(position);
    Recolour();
    ConfigureColliderSize(_active);
}

void MuffinItemView::ConfigureColliderSize(bool active) {
    engine::BoxCollider2D* collider = _collider.Get();
    if (!collider) return;
    // With the default sizes the active offset is 0.17 + (1.2 - 1) / 2 = 0.27. The lower edge is
    // then 0.27 - 0.6 = -0.33, the same as 0.17 - 0.5 when inactive.
    collider->SetSize({1, active ? _itemActiveSizeOy : _itemSizeOy});
    // Grown upwards, over the cream: the foot stays where it was.
    collider->SetOffset({0, active ? _itemOffsetOy + (_itemActiveSizeOy - _itemSizeOy) / 2 : _itemOffsetOy});
}

void MuffinItemView::SetAudioPresenter() { _audio = ServiceLocatorExtensions::TryGetService<IBoardItemAudio>(*this); }

void MuffinItemView::SetInteractable(bool interactable) {
    if (engine::BoxCollider2D* collider = _collider.Get()) collider->SetEnabled(interactable);
    TableSortItemViewBase::SetInteractable(interactable);
}

void MuffinItemView::OnPlaced() {
    AutomatedInteractionId* id = _automationId.Get();
    if (!id) return;
    // A muffin on its way answers to nothing, so a script's next tap on its cell waits for the
    // muffin a dispenser puts there.
    if (!_interactable) {
        id->SetId("");
        id->SetRuntimeSubId("");
    } else if (IsPooled()) {
        // The pool is a single row, so x alone identifies the slot, while a board cell such as (2,
        // 3) gets the sub id "2.3".
        id->SetId(PoolAutomationId);
        id->SetRuntimeSubId(std::to_string(Position().x));
    } else {
        id->SetId(CellAutomationId);
        id->SetRuntimeSubId(std::to_string(Position().x) + "." + std::to_string(Position().y));
    }
}

void MuffinItemView::MakeActive(bool active) {
    // The base call comes first because Recolour reads the stored flag, not the argument.
    TableSortItemViewBase::MakeActive(active);
    Recolour();
    ConfigureColliderSize(active);
}

void MuffinItemView::Recolour() {
    const float shade = _active ? 1.0f : InactiveShade;
    if (engine::SpriteRenderer* top = _top.Get()) top->SetColor(Shade(TableSortPalette::Top(_kind.Color), shade));
    if (engine::SpriteRenderer* cup = _cup.Get()) cup->SetColor(Shade(TableSortPalette::Cup(), shade));
}

void MuffinItemView::ConfigureLayerOrder(int index) { LayeredView::ConfigureLayerOrder(index); }

// Moves the visual up for half the time and back down for the other half. The earlier bounce or
// shake is killed first, and as the last target is the absolute zero position, an interrupted one
// leaves no offset behind.
void MuffinItemView::Bounce(float lift, float seconds) {
    engine::Transform* visual = _visual.Get();
    if (!visual) return;
    _bounce.Kill();
    engine::Sequence bounce = engine::Tweens::Sequence();
    bounce.Append(engine::Tweens::MoveLocal(*visual, {0, lift, 0}, seconds / 2).SetEase(engine::Ease::OutQuad));
    bounce.Append(engine::Tweens::MoveLocal(*visual, {0, 0, 0}, seconds / 2).SetEase(engine::Ease::InQuad));
    bounce.SetLink(GetGameObject());
    _bounce = bounce;
}

void MuffinItemView::ProceedInteraction(InteractionState state) {
    _state = state;
    switch (state) {
        case InteractionState::Start:
            // The idle loop has to end before the muffin sets off, which also puts scale and
            // rotation back to rest.
            StopIdleVariation();
            if (_audio) _audio->PlayMoveSfx();
            if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemSelected);
            Bounce(0.12f, 5 / 60.0f);
            break;
        case InteractionState::End: Bounce(0.06f, 7 / 60.0f); break;
        case InteractionState::MovingAboveTray:
        case InteractionState::MovingToTray:
        case InteractionState::Moving: break;
    }
}

void MuffinItemView::PlayTrayAnimation(TrayAnimationType type) {
    engine::Transform* visual = _visual.Get();
    if (!visual) return;
    // The outer two close in on the middle one and all three shrink away.
    const float towards = type == TrayAnimationType::Right ? 0.6f : type == TrayAnimationType::Left ? -0.6f : 0.0f;
    engine::Sequence merge = engine::Tweens::Sequence();
    merge.Append(engine::Tweens::MoveLocal(*visual, {towards, 0.15f, 0}, 16 / 60.0f).SetEase(engine::Ease::InQuad));
    // Joined, so shrinking starts together with the move and ends two sixtieths of a second after
    // it.
    merge.Join(engine::Tweens::ScaleLocal(*visual, 0.0f, 18 / 60.0f).SetEase(engine::Ease::InBack));
    merge.SetLink(GetGameObject());
}

void MuffinItemView::PlayTraySlide() { Bounce(0.04f, 4 / 60.0f); }

void MuffinItemView::AnimateOnPassingBy() {
    // A running bounce is left to finish. The refusal shake is kept in the same tween, so a
    // passing muffin does not cut that short either.
    if (!_bounce.IsActive()) Bounce(0.05f, 6 / 60.0f);
}

void MuffinItemView::PlayAppear() {
    engine::Transform* visual = _visual.Get();
    if (!visual) return;
    // Set at once, so the visual is already small in the first frame and does not flash at full
    // size before growing.
    visual->SetLocalScale({0.2f, 0.2f, 1});
    engine::Tweens::ScaleLocal(*visual, 1.0f, 10 / 60.0f).SetEase(engine::Ease::OutBack).SetLink(GetGameObject());
}

void MuffinItemView::WrongClick(bool hasLeft, bool hasRight) {
    _lastWrongClick = {hasLeft, hasRight};
    if (_audio) _audio->PlayShakeWrongSfx();
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::WrongMove);
    engine::Transform* visual = _visual.Get();
    if (!visual) return;
    // Boxed in on one side it leans towards the other; free or boxed in on both, it shakes.
    const float lean = hasLeft == hasRight ? 0.0f : hasLeft ? 0.04f : -0.04f;
    _bounce.Kill();
    engine::Sequence shake = engine::Tweens::Sequence();
    // With a neighbour on the left only, lean is 0.04 and the stops are 0.11, -0.03, 0.08 and 0.
    // The last stop takes no lean, so the visual ends exactly at rest.
    for (const float x : {0.07f, -0.07f, 0.04f, 0.0f})
        shake.Append(engine::Tweens::MoveLocal(*visual, {x + (x != 0 ? lean : 0), 0, 0}, 3 / 60.0f));
    shake.SetLink(GetGameObject());
    _bounce = shake;
}

void MuffinItemView::StartIdleVariation(int option, float speed) {
    engine::Transform* visual = _visual.Get();
    if (!visual) return;
    // Must come before the option is stored, since stopping resets it to 0. It also restores the
    // pose, so the new loop starts from rest.
    StopIdleVariation();
    _idleOption = option;
    ++_idleStarts;
    // Option 1 breathes, option 2 sways; the speed stretches the cycle.
    const float period = 1.6f / (speed > 0 ? speed : 1.0f);
    engine::Sequence idle = engine::Tweens::Sequence();
    if (option == 1) {
        idle.Append(engine::Tweens::ScaleLocal(*visual, engine::Vector3{1.05f, 0.95f, 1}, period / 2).SetEase(engine::Ease::InOutSine));
        idle.Append(engine::Tweens::ScaleLocal(*visual, engine::Vector3{1, 1, 1}, period / 2).SetEase(engine::Ease::InOutSine));
    } else {
        idle.Append(engine::Tweens::RotateLocal(*visual, 4, period / 4).SetEase(engine::Ease::InOutSine));
        // The middle swing covers twice the angle, from 4 to -4, and so gets half the period where
        // the outer ones get a quarter. Each cycle ends upright, so the loop repeats without a
        // jump.
        idle.Append(engine::Tweens::RotateLocal(*visual, -4, period / 2).SetEase(engine::Ease::InOutSine));
        idle.Append(engine::Tweens::RotateLocal(*visual, 0, period / 4).SetEase(engine::Ease::InOutSine));
    }
    idle.SetLoops(-1).SetLink(GetGameObject());
    _idle = idle;
}

void MuffinItemView::StopIdleVariation() {
    _idleOption = 0;
    // The pose is reset only if a loop was running; otherwise the scale may belong to the appear
    // or merge animation and must not be overwritten.
    if (!_idle.IsActive()) return;
    _idle.Kill();
    if (engine::Transform* visual = _visual.Get()) {
        visual->SetLocalScale({1, 1, 1});
        visual->SetLocalRotation(0);
    }
}

void MuffinItemView::DeInit() {
    StopIdleVariation();
    _bounce.Kill();
}

}  // namespace parlor::tablesort
