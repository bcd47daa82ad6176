#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor {

class FullScreenFreezeFeature;
class ShaderMaterial;

// Feeds the tunables of the full-screen freeze to its material, each only when it changed, so
// that an animation can drive them frame by frame without redrawing the frost every frame.
// While it runs enabled the feature is active; disabled (or its object hidden) the feature is off.
class FreezeShaderAnimator : public engine::Component {
public:
    // Shown by ActivateBooster.
    engine::Ref<engine::GameObject> freezeEffectObject;
    float pulseSpeed = 0;
    float maskNoise = 0.651f;
    float maskSize = 0.197f;
    float maskContrast = 0.105f;
    float alpha = 2;
    engine::Color freezeColor{0.6f, 0.9f, 1, 1};
    float wave = 2;

    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    bool IsEnabled() const { return _isEnabled; }
    // Shared with the app's render pipeline, which may go first at shut-down; null: none.
    void SetTargetFeature(std::shared_ptr<FullScreenFreezeFeature> feature) { _targetFeature = std::move(feature); }
    // Used when there is no feature.
    void SetFallbackMaterial(ShaderMaterial* material) { _fallbackMaterial = material; }

    // Makes every cached value differ from the current one, so the next frame pushes them all.
    void MarkAllDirty();
    void ActivateBooster();

    // |a - b| below a millionth of the larger magnitude (or the smallest float's eightfold).
    static bool Approximately(float a, float b);

protected:
    void OnEnable() override { MarkAllDirty(); }
    void Update(float dt) override;
    void OnDisable() override { ClearFeature(); }
    void OnDestroy() override { ClearFeature(); }

private:
    ShaderMaterial* FreezeMaterial() const;
    void ClearFeature();

    bool _isEnabled = true;
    std::shared_ptr<FullScreenFreezeFeature> _targetFeature;
    ShaderMaterial* _fallbackMaterial = nullptr;

    bool _prevEnabled = false;
    float _prevPulseSpeed = 0;
    float _prevMaskNoise = 0;
    float _prevMaskSize = 0;
    float _prevMaskContrast = 0;
    float _prevAlpha = 0;
    engine::Color _prevFreezeColor;
    float _prevWave = 0;
};

}  // namespace parlor
