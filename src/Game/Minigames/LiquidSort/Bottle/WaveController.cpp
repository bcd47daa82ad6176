/*
 * Turns the bottle's speed and spin since the previous frame into one disturbance value and, above
 * a threshold, into a target amplitude that fades exponentially. Update does the work frame by
 * frame, while TriggerWave and StopWaves write the same amplitude fields from outside. Damping,
 * phase speed and strength are redrawn at most once per cycle, which runs from the first
 * disturbance until the amplitude drops below AmplitudeThreshold.
 */
#include "Game/Minigames/LiquidSort/Bottle/WaveController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "Utilities/MathUtils.h"

namespace parlor::liquidsort {

namespace {

using MathUtils::Pi;
constexpr float TwoPi = 2 * Pi;
constexpr float MinFrameTime = 0.0001f;

float Draw(float lo, float hi) { return lo + (hi - lo) * engine::Random::Value(); }

// Shortest signed turn from `from` to `to`, in degrees within [-180, 180].
float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

}  // namespace

// The inner fmod keeps the sign of its input, so a full turn is added before the second one folds
// the result: -1 becomes about 5.283.
float WaveController::WrapPhase(float phase) { return std::fmod(std::fmod(phase, TwoPi) + TwoPi, TwoPi); }

void WaveController::OnEnable() {
    // Taking the current pose as the baseline keeps movement made while disabled from counting as
    // a disturbance.
    _previousPosition = GetTransform().Position();
    _previousZRotation = GetTransform().Rotation();
    _currentAmplitudeMultiplier = 1;
    _currentDampingRate = dampingRate;
    _currentPhaseSpeed = phaseSpeed;
    _hasRandomizedThisCycle = false;
    _isInitialized = true;
}

void WaveController::Update(float dt) {
    // The speeds below divide by dt. A skipped frame leaves the stored pose alone, so its movement
    // is counted in the next frame that runs.
    if (!_isInitialized || dt < MinFrameTime) return;
    _phase = WrapPhase(_phase + dt * _currentPhaseSpeed);

    const engine::Vector3 position = GetTransform().Position();
    const float rotation = GetTransform().Rotation();
    // With the default weights, 2 units a second plus 50 degrees a second gives 2 + 1 = 3, which
    // scales to 0.3 and is capped at 0.1.
    const float disturbance = (position - _previousPosition).Length() / dt * positionWeight +
                              rotationWeight * std::abs(DeltaAngle(_previousZRotation, rotation)) / dt;
    if (disturbance > velocityThreshold) {
        RandomizeOncePerCycle();
        _timeSinceDisturbance = 0;
        // The larger value wins, so a weaker jolt never lowers the peak; it only restarts the fade
        // from it.
        _targetAmplitude = std::max(_targetAmplitude, std::min(disturbance * DisturbanceToAmplitudeScale * _currentAmplitudeMultiplier, maxAmplitude));
    }
    _timeSinceDisturbance += dt;
    // Computed from the peak and the elapsed time rather than shrunk frame by frame, so the fade
    // does not depend on frame rate.
    _currentAmplitude = _targetAmplitude * std::exp(-_currentDampingRate * _timeSinceDisturbance);
    if (_currentAmplitude < AmplitudeThreshold) {
        _currentAmplitude = 0;
        // Without this reset, the max above would bring the old peak back at the next small
        // disturbance.
        _targetAmplitude = 0;
        _hasRandomizedThisCycle = false;
    }
    _previousPosition = position;
    _previousZRotation = rotation;
}

void WaveController::RandomizeOncePerCycle() {
    if (!enableRandomization || _hasRandomizedThisCycle) return;
    RandomizeWaveParameters();
    _hasRandomizedThisCycle = true;
}

void WaveController::RandomizeWaveParameters() {
    if (randomizePhase) _phase = WrapPhase(_phase + Draw(-Pi / 4, Pi / 4));
    // Each draw starts from the configured value, not the last drawn one, so variations do not
    // pile up: 3 with a variation of 0.3 stays within 2.1 to 3.9.
    _currentDampingRate = dampingRate * Draw(1 - dampingVariation, 1 + dampingVariation);
    _currentPhaseSpeed = phaseSpeed * Draw(1 - phaseSpeedVariation, 1 + phaseSpeedVariation);
    _currentAmplitudeMultiplier = Draw(1 - amplitudeVariation, 1 + amplitudeVariation);
}

void WaveController::TriggerWave(float intensity) {
    RandomizeOncePerCycle();
    _timeSinceDisturbance = 0;
    _targetAmplitude = _currentAmplitude = std::min(maxAmplitude * intensity * _currentAmplitudeMultiplier, maxAmplitude);
}

void WaveController::StopWaves() {
    _currentAmplitude = 0;
    _targetAmplitude = 0;
}

void WaveController::ApplyOverrides(const WaveOverrides& overrides) {
    _originalValues = {maxAmplitude, waveAmplitudeRatio};
    _hasOverrides = true;
    if (overrides.MaxAmplitude) maxAmplitude = *overrides.MaxAmplitude;
    if (overrides.WaveAmplitudeRatio) waveAmplitudeRatio = *overrides.WaveAmplitudeRatio;
}

void WaveController::ClearOverrides() {
    if (!_hasOverrides) return;
    maxAmplitude = _originalValues.MaxAmplitude.value_or(maxAmplitude);
    waveAmplitudeRatio = _originalValues.WaveAmplitudeRatio.value_or(waveAmplitudeRatio);
    _hasOverrides = false;
}

}  // namespace parlor::liquidsort
