/*
 * Drives one tile's looks and reactions, from its appearance on the board to its merge in the
 * tray. Init comes first: it stores the tile that the click, hold and layer-order code read, and
 * dresses the renderers. Reactions then run as animator triggers and parameters, as tweens linked
 * to the game object, or as both at once. Two flags tie a tap to a hold: ProceedInteraction sets
 * _movingToTray when a flight starts, and HandleStopClickHolding reads it to choose between
 * leaving the tile lifted and dropping it back to its old sorting layer.
 */
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"

#include <algorithm>

#include "Contexts/ContextBase.h"
#include "Game/Core/Views/ParticlesView.h"
#include "Game/Minigames/Common/IBoardItemAudio.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/TrailRenderer.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::tilesort {

namespace {

// Multiplies channel by channel, so white leaves the other colour as it is. A red icon {0.86,
// 0.22, 0.24} under a covered tint of {0.55, 0.55, 0.6} comes out near {0.47, 0.12, 0.14}.
engine::Color Times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

std::shared_ptr<const engine::AnimatorController> TileSortBoardItemView::Controller() {
    // Built on the first call and then shared by every view as const, so nothing that belongs to a
    // single tile may be stored in it.
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {HintL, HintR, HintF, Slide, Pressed, Released, Appear}) c->Trigger(trigger);
        c->Bool(Active).Bool(IsFinal).Int(MatchType).Int(MoveState).Int(VariationIdle).Float(IdleVarSpeed, 1);
        engine::AnimatorController::Layer& layer = c->GetLayer(0);
        layer.AddState("Idle", 1, true);
        // State lengths are written as frames at 60 per second: 12 / 60 is 0.2 s, which is also
        // the length of the four-step shake that WrongClick starts beside it.
        layer.AddState("Hint", 12 / 60.0f);
        layer.AddState("Pressed", 1, true);
        layer.AddState("Slide", 6 / 60.0f);
        layer.AddState("Appear", 15 / 60.0f);
        // The empty source name stands for whatever state is playing, and toSelf lets a second
        // trigger restart a state that is still running, as with two quick wrong taps.
        for (const char* hint : {HintL, HintR, HintF}) layer.AddTransition("", "Hint").When(hint).toSelf = true;
        layer.AddTransition("", "Pressed").When(Pressed).toSelf = true;
        layer.AddTransition("", "Idle").When(Released).toSelf = true;
        layer.AddTransition("", "Slide").When(Slide).toSelf = true;
        layer.AddTransition("", "Appear").When(Appear).toSelf = true;
        // The timed states fall back to Idle by themselves. Pressed is not among them: it lasts
        // until Released or another trigger takes over, since the length of a hold is not known
        // beforehand.
        for (const char* state : {"Hint", "Slide", "Appear"}) layer.AddTransition(state, "Idle").AtExit();
        // Layer 1 is the idle variations' (driven by their parameters); layer 2 plays the start
        // of a move over whatever the tile does.
        c->GetLayer(1).AddState("Empty", 1, true);
        engine::AnimatorController::Layer& move = c->GetLayer(MoveLayer);
        move.AddState("Empty", 1, true);
        // The clip's state lasts exactly as long as the weight ramp of a held tile, so the layer
        // reaches full weight just as the clip ends. Change both through the one constant.
        move.AddState(MoveStartClip, MovingLayerRampDuration);
        move.AddTransition(MoveStartClip, "Empty").AtExit();
        c->Validate();
        return c;
    }();
    return controller;
}

// Keeps a pointer to the tile without owning it, so the tile has to outlive the view's use of it.
// The icon starts in its untinted colour; the covered tint is only stored here and shows once
// MakeActive(false) is called.
void TileSortBoardItemView::Init(const StoneSprites& sprites, engine::Color inactiveTint, Tile& tile) {
    _tile = &tile;
    SetPosition(tile.Position);
    _inactiveTint = inactiveTint;
    _shapeColor = sprites.shapeColor;
    if (engine::SpriteRenderer* stone = stoneSprite.Get()) stone->SetSprite(sprites.stone);
    if (engine::SpriteRenderer* shape = shapeSprite.Get()) {
        shape->SetSprite(sprites.shape);
        shape->SetColor(_shapeColor);
        shape->GetTransform().SetLocalRotation(sprites.shapeRotation);
    }
    SetItemMatchParticlesColors(sprites.particles.colors);
    SetItemMatchTrayColor(sprites.trayGlowColor);
    if (ParticlesView* press = pressAndHoldParticlesView.Get()) {
        press->Init(sprites.particles.colors, 100);
        // The sparkles sit two above the tile's own layer; the release of a hold uses the same
        // offset of two from the layer it restores.
        press->SetLayer(tile.Layer + 2);
    }
    if (engine::BoxCollider2D* collider = _collider.Get()) {
        collider->SetSize(colliderSize);
        collider->SetOffset({0, colliderOffsetY});
    }
}

// Finds the audio through a context above the tile, so the view must already be parented when this
// runs. With no context the pointer is null and the move and wrong-tap sounds are skipped.
void TileSortBoardItemView::SetAudioPresenter() {
    ContextBase* context = GetGameObject().GetComponentInParent<ContextBase>(true);
    _boardItemAudio = context ? context->TryGetService<IBoardItemAudio>() : nullptr;
}

// Reads the colour from the renderer rather than from a stored target, so in the middle of a fade
// it gives the blend now on screen.
engine::Color TileSortBoardItemView::CurrentTint() const {
    const engine::SpriteRenderer* stone = stoneSprite.Get();
    return stone ? stone->GetColor() : engine::Color::White();
}

// Starts from the colour now shown, so a tile uncovered halfway through its darkening turns back
// without a jump. The old tween is killed first, or both would write the same renderers each
// frame.
void TileSortBoardItemView::TintTo(engine::Color tint) {
    _tintTween.Kill();
    engine::SpriteRenderer* stone = stoneSprite.Get();
    engine::SpriteRenderer* shape = shapeSprite.Get();
    const engine::Color from = CurrentTint();
    const engine::Color shapeColor = _shapeColor;
    _tintTween = engine::Tweens::Float(0, 1, TintDuration,
                                       [stone, shape, from, tint, shapeColor](float t) {
                                           const engine::Color c = engine::Lerp(from, tint, t);
                                           if (stone) stone->SetColor(c);
                                           // The icon is always computed from its stored base
                                           // colour, not from what it shows now; multiplying the
                                           // shown colour again and again would darken it a little
                                           // more at every step.
                                           if (shape) shape->SetColor(Times(shapeColor, c));
                                       })
                     .SetEase(engine::Ease::Linear)
                     .SetLink(GetGameObject());
}

void TileSortBoardItemView::MakeActive(bool isActive) {
    TintTo(isActive ? _activeTint : _inactiveTint);
    if (engine::Animator* animator = Animator()) animator->SetBool(Active, isActive);
}

void TileSortBoardItemView::Shake(float direction) {
    engine::Transform* body = ctrlBase.Get();
    if (!body) return;
    // The previous shake is ended and the body put back to x and y 0 before a new one starts, so
    // repeated wrong taps cannot add up to a drift. The z is kept, as it belongs to the depth
    // order.
    _shakeTween.Kill(true);
    body->SetLocalPosition({0, 0, body->LocalPosition().z});
    engine::Sequence shake = engine::Tweens::Sequence();
    const float amplitude = 0.12f;
    // With direction 1 the body goes to 0.12, -0.072, 0.036 and back to 0, each leg taking 3
    // frames. The last value must stay 0, or the tile would rest off its cell.
    for (float x : {amplitude * direction, -amplitude * direction * 0.6f, amplitude * direction * 0.3f, 0.0f})
        shake.Append(engine::Tweens::MoveLocal(*body, {x, 0, body->LocalPosition().z}, 3 / 60.0f).SetEase(engine::Ease::OutSine));
    shake.SetLink(GetGameObject());
    _shakeTween = shake;
}

void TileSortBoardItemView::WrongClick(bool hasLeft, bool hasRight) {
    if (_boardItemAudio) _boardItemAudio->PlayShakeWrongSfx();
    if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::WrongMove);
    // Exactly one neighbour picks its own side; both or none give HintF. The pointer is compared
    // with the same constants below, so it must be taken from them and not from a string built
    // elsewhere.
    const char* trigger = hasLeft && !hasRight ? HintL : hasRight && !hasLeft ? HintR : HintF;
    if (engine::Animator* animator = Animator()) animator->SetTrigger(trigger);
    // A neighbour on one side pushes the shake away from it; free or boxed in, it shakes in place.
    Shake(trigger == HintL ? 1.0f : trigger == HintR ? -1.0f : 0.5f);
}

void TileSortBoardItemView::PlayTrayAnimation(TrayAnimationType type) {
    if (engine::Animator* animator = Animator()) animator->SetInteger(MatchType, static_cast<int>(type));
    // The three gather on the middle one and shrink away.
    engine::Transform& transform = GetTransform();
    // The goal is a place in the parent's space, not an offset from where the tile stands: a Left
    // tile ends at x 0.5, a Right one at -0.5 and any other at 0.
    const float toward = type == TrayAnimationType::Right ? -0.5f : type == TrayAnimationType::Left ? 0.5f : 0.0f;
    engine::Sequence merge = engine::Tweens::Sequence();
    // The tile swells for 6 frames; then the move and the shrink, tied by Join, share the next 10,
    // so the whole merge takes 16 frames, about 0.27 s. It ends at scale 0, and nothing here
    // restores the size.
    merge.Append(engine::Tweens::ScaleLocal(transform, 1.15f, 6 / 60.0f).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::MoveLocal(transform, {toward, 0.3f, transform.LocalPosition().z}, 10 / 60.0f).SetEase(engine::Ease::InQuad))
        .Join(engine::Tweens::ScaleLocal(transform, 0.0f, 10 / 60.0f).SetEase(engine::Ease::InBack));
    merge.SetLink(GetGameObject());
}

void TileSortBoardItemView::SetIsLastTile() {
    if (engine::Animator* animator = Animator()) animator->SetBool(IsFinal, true);
}

void TileSortBoardItemView::PlayImpactParticles() {
    engine::ParticleEmitter* particles = impactParticles.Get();
    if (!particles) return;
    // The burst takes over the body's local offset, so it stays with a tile whose body has been
    // shifted from its root.
    if (const engine::Transform* base = ctrlBase.Get()) particles->GetTransform().SetLocalPosition(base->LocalPosition());
    const std::vector<engine::Color>& colors = ItemMatchParticlesColors();
    // Particles go from the first colour to the last, whose alpha is set to 0 so that they fade
    // out. A single colour serves as both ends, and an empty list leaves the emitter's own
    // colours.
    if (!colors.empty()) {
        engine::ParticleSimulation::Settings& look = particles->Config();
        look.startColor = colors.front();
        const engine::Color last = colors.back();
        look.endColor = {last.r, last.g, last.b, 0};
    }
    // Switched on before Play, so an emitter whose object was kept inactive until now can still
    // burst.
    particles->GetGameObject().SetActive(true);
    particles->Play();
}

void TileSortBoardItemView::PlayTraySlide() {
    if (engine::Animator* animator = Animator()) animator->SetTrigger(Slide);
}

// Needs Init first, as the layer comes from the stored tile and counts as 0 without one. For a
// step of 10, a renderer of Order 3 on layer 2 gets 10 + 20 + 3 = 33, while the same one on layer
// 0 gets 13.
void TileSortBoardItemView::ConfigureLayerOrder(int index) {
    // The layer lifts every renderer too: taps go to the collider of the highest renderer, so an
    // upper tile takes the tap before the one it covers.
    const int step = GetLayerOrder(index);
    const int layer = _tile ? _tile->Layer : 0;
    for (RendererOrderData& data : LayersData())
        if (engine::Renderer2D* renderer = data.Renderer.Get()) renderer->SetOrderInLayer(step + step * layer + data.Order);
}

void TileSortBoardItemView::ProceedInteraction(InteractionState state) {
    switch (state) {
        case InteractionState::Start:
            // Set before the finger lifts, so that the end of the hold knows a flight has begun.
            // The collider goes off with it, so a tile in flight takes no second tap.
            _movingToTray = true;
            EnableCollider(false);
            if (_boardItemAudio) _boardItemAudio->PlayMoveSfx();
            if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemSelected);
            // Lifted by a hold, the tile eases into its move rather than snapping into it.
            if (_isHoldingTile) RampMovingLayerWeight();
            // Plays the clip by name on the move layer alone, leaving the state on the base layer
            // running beneath it.
            if (engine::Animator* animator = Animator()) animator->Play(MoveStartClip, MoveLayer);
            break;
        case InteractionState::Moving:
        case InteractionState::End:
            if (engine::Animator* animator = Animator()) animator->SetInteger(MoveState, static_cast<int>(state));
            break;
        case InteractionState::MovingAboveTray:
        case InteractionState::MovingToTray: break;
    }
}

// Brings the move layer from 0 to full weight. The callback holds a Ref and looks the animator up
// at each step, so it does nothing once the animator is gone.
void TileSortBoardItemView::RampMovingLayerWeight() {
    _movingLayerWeightTween.Kill();
    engine::Animator* animator = Animator();
    if (!animator) return;
    animator->SetLayerWeight(MoveLayer, 0);
    engine::Ref<engine::Animator> kept(animator);
    _movingLayerWeightTween = engine::Tweens::Float(0, 1, MovingLayerRampDuration,
                                                    [kept](float weight) {
                                                        if (engine::Animator* a = kept.Get()) a->SetLayerWeight(MoveLayer, weight);
                                                    })
                                  .SetEase(engine::Ease::InOutQuad)
                                  .SetLink(GetGameObject());
}

// Also forgets a pending flight. The ramp is killed first, because one still running would go on
// writing its partial weight over the full weight set at the end.
void TileSortBoardItemView::ResetAnimator() {
    _movingToTray = false;
    _movingLayerWeightTween.Kill();
    engine::Animator* animator = Animator();
    if (!animator) return;
    animator->Rebind();
    animator->Step(0);
    animator->SetLayerWeight(MoveLayer, 1);
}

void TileSortBoardItemView::StartIdleVariation(int option, float speed) {
    if (engine::Animator* animator = Animator()) {
        // The speed goes in before the option, so the variation never starts at the speed of the
        // one before. Option 0 means none, which is what StopIdleVariation sets.
        animator->SetFloat(IdleVarSpeed, speed);
        animator->SetInteger(VariationIdle, option);
    }
}

void TileSortBoardItemView::StopIdleVariation() {
    if (engine::Animator* animator = Animator()) animator->SetInteger(VariationIdle, 0);
}

// The base class handles the click before the listeners hear of it. A view that has no tile yet
// emits nothing.
void TileSortBoardItemView::HandleClick() {
    BoardItemViewBase::HandleClick();
    if (_tile) _onTileClicked.Emit(*_tile);
}

// Lifts only a tile that can be taken; for a covered one _isHoldingTile stays false, which makes
// the matching release do nothing. The flight flag is cleared so that one left from an earlier
// move cannot alter how this hold ends.
void TileSortBoardItemView::HandleStartClickHolding() {
    if (!_tile || !_tile->IsClickable()) return;
    _movingToTray = false;
    _bringToTopLayerTween.Kill();
    _cachedSortingLayer = GetCurrentSortingLayer();
    SetSortingGroupSortingLayers(_topLayer + 1);
    // The sparkles go one above the lifted tile, which itself goes one above _topLayer.
    if (ParticlesView* press = pressAndHoldParticlesView.Get()) press->SetLayer(_topLayer + 2);
    _isHoldingTile = true;
    if (engine::Animator* animator = Animator()) animator->SetTrigger(Pressed);
    if (ParticlesView* press = pressAndHoldParticlesView.Get()) press->PlayParticles(true);
    if (engine::Transform* body = ctrlBase.Get()) engine::Tweens::ScaleLocal(*body, 1.08f, 6 / 60.0f).SetLink(GetGameObject());
}

void TileSortBoardItemView::HandleStopClickHolding(bool) {
    if (!_isHoldingTile) return;
    if (ParticlesView* press = pressAndHoldParticlesView.Get()) press->StopParticles(true);
    _isHoldingTile = false;
    if (engine::Transform* body = ctrlBase.Get()) engine::Tweens::ScaleLocal(*body, 1.0f, 6 / 60.0f).SetLink(GetGameObject());
    // The tile set off during the hold, so its sorting layer stays raised and Released is not
    // sent; restoring them would drop it behind other tiles in mid-flight. The flag is used up
    // here.
    if (_movingToTray) {
        _movingToTray = false;
        return;
    }
    const int restore = _cachedSortingLayer;
    // The body shrinks back in 0.1 s and the layer returns after 0.2 s, so the tile stays in front
    // until it is back to size. With a stored layer of 40 the tile returns to 40 and its sparkles
    // to 42.
    _bringToTopLayerTween = engine::Tweens::DelayedCall(HoldReleaseDelay,
                                                        [this, restore] {
                                                            SetSortingGroupSortingLayers(restore);
                                                            if (ParticlesView* press = pressAndHoldParticlesView.Get())
                                                                press->SetLayer(restore + 2);
                                                            if (engine::Animator* animator = Animator()) animator->SetTrigger(Released);
                                                        })
                                .SetLink(GetGameObject());
}

engine::Vector3 TileSortBoardItemView::PositionForParticles() { return BoardItemViewBase::PositionForParticles() + _particlesOffset; }

void TileSortBoardItemView::EnableCollider(bool on) {
    if (engine::BoxCollider2D* collider = _collider.Get()) collider->SetEnabled(on);
}

void TileSortBoardItemView::SetTrailEmitting(bool on) {
    engine::TrailRenderer* ribbon = trail.Get();
    if (!ribbon) return;
    // Cleared only when going from off to on: otherwise the ribbon would join the end of the last
    // flight to the start of this one. A repeated on keeps the ribbon already drawn.
    if (on && !ribbon->Emitting()) ribbon->Clear();
    ribbon->SetEmitting(on);
}

void TileSortBoardItemView::PlaySpawnAnimation() {
    if (engine::Animator* animator = Animator()) animator->SetTrigger(Appear);
}

// Flies the tile to a world position and returns the sequence, so the caller can follow its end.
// The reset clears what the move to the tray left in the animator. The collider is not touched, so
// a tile whose taps were turned off needs EnableCollider as well.
engine::Tween TileSortBoardItemView::PlayMoveToBoard(engine::Vector3 target, bool playSound) {
    ResetAnimator();
    if (playSound) {
        if (_boardItemAudio) _boardItemAudio->PlayMoveSfx();
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemSelected);
    }
    engine::Transform* t = &GetTransform();
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.AppendCallback([this] {
        SetTrailEmitting(true);
        if (engine::Animator* animator = Animator()) animator->SetInteger(MoveState, 1);
    });
    sequence.Append(engine::Tweens::To([t] { return t->Position(); }, [t](engine::Vector3 p) { t->SetPosition(p); }, target, MoveToBoardDuration)
                        .SetEase(engine::Ease::OutCubic));
    sequence.AppendCallback([this] {
        SetTrailEmitting(false);
        if (engine::Animator* animator = Animator()) animator->SetInteger(MoveState, 2);
        ResetAnimator();
        // Active is set after the reset, so the tile ends its flight active whatever the reset
        // does to the parameters.
        if (engine::Animator* animator = Animator()) animator->SetBool(Active, true);
    });
    sequence.SetLink(GetGameObject());
    return sequence;
}

}  // namespace parlor::tilesort
