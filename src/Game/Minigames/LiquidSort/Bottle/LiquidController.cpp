/*
 * Keeps one liquid layer's picture in step with its values. Setters and animations change the
 * public fields and mark the layer dirty; the next Update pushes the fields into the property
 * block, hands that to the renderer and rebuilds the mesh from what the renderer holds.
 * ForceUpdate does the same at once. Code that writes a field directly has to call MarkDirty or
 * ForceUpdate itself, as only a change of the parent's angle is noticed without it.
 */
#include "Game/Minigames/LiquidSort/Bottle/LiquidController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Game/Minigames/LiquidSort/Bottle/LiquidShaderProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/world/MeshRenderer2D.h"
#include "engine/world/ParticleEmitter.h"
#include "engine/world/SpriteRenderer.h"

namespace parlor::liquidsort {

namespace {

constexpr float MinFillAnimationSeconds = 0.001f;
constexpr float MarkerFadeSeconds = 10 / 60.0f;
constexpr float MarkerHoldSeconds = 0.5f;
constexpr float RevealColorSeconds = 0.3f;

}  // namespace

void LiquidController::SetRenderer(engine::MeshRenderer2D* renderer) { _renderer = renderer; }

void LiquidController::SetHiddenMarker(engine::Transform* container, engine::SpriteRenderer* sprite, engine::ParticleEmitter* particles) {
    _hiddenContainer = container;
    _hiddenSprite = sprite;
    _hiddenParticles = particles;
}

// The parent is looked up here and kept, so a layer moved to another parent while enabled goes on
// reading the angle of the old one.
void LiquidController::OnEnable() {
    if (!_renderer) _renderer = GetComponent<engine::MeshRenderer2D>();
    if (!_propBlock) _propBlock.emplace();
    _parentTransform = GetTransform().Parent();
    MarkDirty();
}

// The fill animation runs before the push, so a new fill, and whatever the completion callback
// changes and marks, is drawn in the same frame.
void LiquidController::Update(float dt) {
    if (_isAnimatingFill) {
        _animationElapsed += dt;
        float p = std::clamp(_animationElapsed / _animationDuration, 0.0f, 1.0f);
        // From 0.25 to 0.75 over 0.5 s, an elapsed time of 0.2 gives p = 0.4 and a fill of 0.45.
        // The clamp on p makes a long frame end on the target, not past it.
        fillAmount = _animationStartFill + (_animationTargetFill - _animationStartFill) * p;
        MarkDirty();
        if (p >= 1) {
            _isAnimatingFill = false;
            // The callback is moved out and the state cleared before the call, so the callback may
            // itself start another AnimateFillTo without having it wiped afterwards.
            auto onComplete = std::move(_onAnimationComplete);
            _onAnimationComplete = nullptr;
            if (onComplete) onComplete();
        }
    }
    // The exact comparison works because an unchanged parent yields the same float each time.
    // Before the first push there is no angle to compare, and the initial dirty flag covers that
    // case.
    if (!_isDirty && _pushedRotation && *_pushedRotation != ParentWorldAngle()) MarkDirty();
    if (_isDirty) {
        PushProperties();
        _isDirty = false;
    }
}

void LiquidController::ForceUpdate() {
    if (!_renderer) _renderer = GetComponent<engine::MeshRenderer2D>();
    if (!_propBlock) _propBlock.emplace();
    PushProperties();
    _isDirty = false;
}

// Starting again during an animation continues from the fill reached so far; the earlier callback
// is dropped without being called.
void LiquidController::AnimateFillTo(float targetFill, float duration, std::function<void()> onComplete) {
    _animationStartFill = fillAmount;
    _animationTargetFill = targetFill;
    // The lower limit keeps Update from dividing by zero.
    _animationDuration = std::max(duration, MinFillAnimationSeconds);
    _animationElapsed = 0;
    _onAnimationComplete = std::move(onComplete);
    _isAnimatingFill = true;
}

float LiquidController::ParentWorldAngle() const {
    const engine::Transform* frame = _parentTransform.Get();
    if (!frame) frame = &GetTransform();
    float angle = std::fmod(frame->Rotation(), 360.0f);
    // fmod keeps the sign of its input, so -90 becomes 270 and the result stays within one
    // positive turn.
    return angle < 0 ? angle + 360.0f : angle;
}

void LiquidController::PushProperties() {
    engine::MeshRenderer2D* renderer = _renderer.Get();
    if (!renderer || !_propBlock) return;
    const auto& id = LiquidShaderProperties::Ids();
    engine::MaterialPropertyBlock& block = *_propBlock;
    const float rotation = ParentWorldAngle();
    block.SetFloat(id.fillAmount, fillAmount);
    block.SetFloat(id.spriteHeight, spriteHeight);
    block.SetFloat(id.spriteWidth, spriteWidth);
    block.SetColor(id.color, liquidColor);
    block.SetFloat(id.curveDepth, curveDepth);
    block.SetFloat(id.showEllipse, showEllipse ? 1.0f : 0.0f);
    block.SetFloat(id.sameColorAbove, sameColorAbove ? 1.0f : 0.0f);
    block.SetFloat(id.rotationAngle, rotation);
    block.SetFloat(id.waveOffset, waveOffset);
    block.SetFloat(id.wavePhase, wavePhase);
    block.SetFloat(id.waveMinRotationScale, waveMinRotationScale);
    block.SetFloat(id.waveFrequency, waveFrequency);
    block.SetFloat(id.waveFrequency2, waveFrequency2);
    block.SetFloat(id.waveAmplitudeRatio, waveAmplitudeRatio);
    renderer->SetPropertyBlock(block);
    _pushedRotation = rotation;

    // No shaders here: the renderer's values become its mesh.
    _mesh.Build(LiquidLayerMesh::Values::FromBlock(renderer->PropertyBlock()));
    renderer->SetMesh(_mesh.Vertices(), _mesh.Indices(), _mesh.Colors());
}

void LiquidController::EnableHiddenSprite(bool isEnabled, bool calculatePosition, float bottomFill) {
    engine::SpriteRenderer* marker = _hiddenSprite.Get();
    if (!marker) return;
    marker->GetGameObject().SetActive(isEnabled);
    if (!isEnabled || !calculatePosition) return;
    if (engine::Transform* container = _hiddenContainer.Get()) {
        const float h = spriteHeight;
        engine::Vector3 at = container->LocalPosition();
        // With a height of 3.5, a fill of 0.5 and a bottom of 0.25, the middle is 0.375 and y is
        // -1.75 + 1.3125 = -0.4375. The depth is kept, while x returns to the centre.
        container->SetLocalPosition({0, -h / 2 + h * std::clamp((fillAmount + bottomFill) / 2, 0.0f, 1.0f), at.z});
    }
}

// Two timelines run side by side: the colour tween of 0.3 s, which the caller waits for, and the
// marker's fade and hold of about 0.67 s. The marker and sparkle objects are therefore still
// active when the task completes.
engine::Task<void> LiquidController::RevealHidden(engine::Color color, bool enableParticles) {
    engine::Ref<engine::ParticleEmitter> particles = _hiddenParticles;
    if (engine::SpriteRenderer* marker = _hiddenSprite.Get()) {
        engine::Ref<engine::SpriteRenderer> markerRef(marker);
        auto fade = engine::Tweens::To([markerRef] { return markerRef ? markerRef->GetColor().a : 0.0f; },
                                       [markerRef](float a) {
                                           if (!markerRef) return;
                                           engine::Color c = markerRef->GetColor();
                                           c.a = a;
                                           markerRef->SetColor(c);
                                       },
                                       0.0f, MarkerFadeSeconds)
                        .SetEase(engine::Ease::OutSine);
        engine::Sequence timeline = engine::Tweens::Sequence();
        timeline.Append(fade).AppendInterval(MarkerHoldSeconds);
        // These callbacks run in later frames, so they hold Refs and test them before use.
        timeline.OnComplete([markerRef, particles, enableParticles] {
            if (markerRef) markerRef->GetGameObject().SetActive(false);
            if (enableParticles && particles) particles->GetGameObject().SetActive(false);
        });
        timeline.SetLink(marker->GetGameObject());
    }
    if (enableParticles && particles) {
        particles->GetGameObject().SetActive(true);
        particles->Play();
    }
    // The tween reads and writes this layer through a bare `this`, which is why it is linked to
    // the layer's own object.
    engine::Tween tween = engine::Tweens::To([this] { return liquidColor; },
                                             [this](engine::Color c) {
                                                 liquidColor = c;
                                                 MarkDirty();
                                             },
                                             color, RevealColorSeconds)
                              .SetLink(GetGameObject());
    co_await tween.AwaitCompletion();
}

}  // namespace parlor::liquidsort
