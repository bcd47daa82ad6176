/*
 * Compares each freeze setting with the value last pushed and writes the changed ones to the
 * material, taken from the target feature or else from the fallback. OnEnable spoils those
 * remembered values, so the next enabled Update pushes everything. While the effect is disabled
 * the settings are not pushed, and changes made meanwhile go out once it is enabled again.
 */
#include "Game/Minigames/CaptureCat/Views/FreezeShaderAnimator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Rendering/FullScreenFreezeFeature.h"
#include "Rendering/ShaderMaterial.h"
#include "engine/core/GameObject.h"

namespace parlor {

namespace {

void FreezeShaderPushIfChanged(ShaderMaterial& material, int id, float value, float& cached) {
    if (FreezeShaderAnimator::Approximately(value, cached)) return;
    material.SetFloat(id, value);
    // The cache moves only on a push, so slow drift adds up until it passes the tolerance.
    cached = value;
}

}  // namespace

bool FreezeShaderAnimator::Approximately(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
    return std::fabs(a - b) < tolerance;
}

// A shift of 1 is enough while the values stay well below a million, where the relative tolerance
// itself would reach 1.
void FreezeShaderAnimator::MarkAllDirty() {
    _prevEnabled = !_isEnabled;
    _prevPulseSpeed = pulseSpeed - 1;
    _prevMaskNoise = maskNoise - 1;
    _prevMaskSize = maskSize - 1;
    _prevMaskContrast = maskContrast - 1;
    _prevAlpha = alpha - 1;
    _prevFreezeColor = freezeColor;
    _prevFreezeColor.r += 1;
    _prevWave = wave - 1;
}

void FreezeShaderAnimator::ActivateBooster() {
    if (engine::GameObject* effect = freezeEffectObject.Get()) effect->SetActive(true);
}

ShaderMaterial* FreezeShaderAnimator::FreezeMaterial() const {
    if (_targetFeature) return &_targetFeature->PassMaterial();
    return _fallbackMaterial;
}

void FreezeShaderAnimator::Update(float /*dt*/) {
    const FullScreenFreezeFeature::PropertyIds& ids = FullScreenFreezeFeature::Ids();
    // _prevEnabled is not updated yet, because the material's own flag below still has to see the
    // change.
    if (_targetFeature && _isEnabled != _prevEnabled) _targetFeature->SetActive(_isEnabled);
    ShaderMaterial* material = FreezeMaterial();
    if (!material) {
        _prevEnabled = _isEnabled;
        return;
    }
    if (_isEnabled != _prevEnabled) {
        material->SetFloat(ids.enabled, _isEnabled ? 1.0f : 0.0f);
        _prevEnabled = _isEnabled;
    }
    if (!_isEnabled) return;
    FreezeShaderPushIfChanged(*material, ids.pulseSpeed, pulseSpeed, _prevPulseSpeed);
    FreezeShaderPushIfChanged(*material, ids.maskNoise, maskNoise, _prevMaskNoise);
    FreezeShaderPushIfChanged(*material, ids.maskSize, maskSize, _prevMaskSize);
    FreezeShaderPushIfChanged(*material, ids.maskContrast, maskContrast, _prevMaskContrast);
    FreezeShaderPushIfChanged(*material, ids.alpha, alpha, _prevAlpha);
    const float dr = freezeColor.r - _prevFreezeColor.r;
    const float dg = freezeColor.g - _prevFreezeColor.g;
    const float db = freezeColor.b - _prevFreezeColor.b;
    const float da = freezeColor.a - _prevFreezeColor.a;
    // Compares squared distance over all four channels, so the limit is a distance of 0.00001; one
    // channel moving by 0.001 gives 0.000001 and is pushed.
    if (dr * dr + dg * dg + db * db + da * da >= 0.0000000001f) {
        material->SetColor(ids.color, freezeColor);
        _prevFreezeColor = freezeColor;
    }
    FreezeShaderPushIfChanged(*material, ids.wave, wave, _prevWave);
}

// Leaves _isEnabled as it was, so enabling the component again lets Update switch the feature back
// on.
void FreezeShaderAnimator::ClearFeature() {
    if (_targetFeature) _targetFeature->SetActive(false);
}

}  // namespace parlor
