#pragma once

#include <functional>
#include <optional>

#include "Game/Minigames/LiquidSort/Bottle/LiquidLayerMesh.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/MaterialPropertyBlock.h"

namespace engine {
class MeshRenderer2D;
class ParticleEmitter;
class SpriteRenderer;
class Transform;
}

namespace parlor::liquidsort {

// One liquid layer of a bottle: holds what its drawing needs (fill, colour, sprite size, surface
// ellipse, wave), hands it to its renderer's per-renderer properties when something changed and
// builds the layer's mesh from them. Also shows the marker of a hidden unit and plays its reveal.
class LiquidController : public engine::Component {
public:
    // Height of the liquid top as a fraction of the sprite height, from the sprite's bottom.
    float fillAmount = 0.5f;
    engine::Color liquidColor{0, 1, 1, 1};
    float spriteHeight = 1;
    float spriteWidth = 1;
    float curveDepth = 0.07f;
    bool showEllipse = false;
    bool sameColorAbove = false;
    float waveOffset = 0;
    float wavePhase = 0;
    float waveMinRotationScale = 0.5f;
    float waveFrequency = 3.14159f;
    float waveFrequency2 = 7.85398f;
    float waveAmplitudeRatio = 0.3f;

    // Set by the object template; the renderer defaults to the one on the layer's object.
    void SetRenderer(engine::MeshRenderer2D* renderer);
    void SetHiddenMarker(engine::Transform* container, engine::SpriteRenderer* sprite, engine::ParticleEmitter* particles);
    engine::MeshRenderer2D* Renderer() const { return _renderer.Get(); }
    engine::SpriteRenderer* HiddenSprite() const { return _hiddenSprite.Get(); }
    engine::ParticleEmitter* HiddenParticles() const { return _hiddenParticles.Get(); }

    // The properties are pushed at the next frame.
    void MarkDirty() { _isDirty = true; }
    bool IsDirty() const { return _isDirty; }
    // Makes the property block when missing and pushes now.
    void ForceUpdate();
    // A linear fill from the present fill; at least 0.001 s, so a duration of 0 takes one frame.
    void AnimateFillTo(float targetFill, float duration, std::function<void()> onComplete);
    bool IsAnimatingFill() const { return _isAnimatingFill; }

    // Shows or hides the hidden-unit marker; placed in the middle of the band from bottomFill to
    // the fill when asked.
    void EnableHiddenSprite(bool isEnabled, bool calculatePosition, float bottomFill);
    // Fades the marker out and tweens the colour to `color`; completes with the colour tween.
    engine::Task<void> RevealHidden(engine::Color color, bool enableParticles);

    // The mesh built at the last push.
    const LiquidLayerMesh& Mesh() const { return _mesh; }

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    void PushProperties();
    float ParentWorldAngle() const;

    engine::Ref<engine::MeshRenderer2D> _renderer;
    engine::Ref<engine::Transform> _hiddenContainer;
    engine::Ref<engine::SpriteRenderer> _hiddenSprite;
    engine::Ref<engine::ParticleEmitter> _hiddenParticles;

    bool _isDirty = true;
    engine::Ref<engine::Transform> _parentTransform;
    std::optional<engine::MaterialPropertyBlock> _propBlock;
    // The angle at the last push: turning the bottle redraws its level surface.
    std::optional<float> _pushedRotation;
    LiquidLayerMesh _mesh;

    bool _isAnimatingFill = false;
    float _animationDuration = 0;
    float _animationElapsed = 0;
    float _animationStartFill = 0;
    float _animationTargetFill = 0;
    std::function<void()> _onAnimationComplete;
};

}  // namespace parlor::liquidsort
