#pragma once

#include "Game/Minigames/LiquidSort/Bottle/WaveOverrides.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace parlor::liquidsort {

// Turns the bottle's own movement into a decaying surface wave (amplitude and phase) that the
// bottle hands to its layers.
class WaveController : public engine::Component {
public:
    static constexpr float DisturbanceToAmplitudeScale = 0.1f;
    static constexpr float AmplitudeThreshold = 0.001f;

    float velocityThreshold = 0.5f;
    float positionWeight = 1;      // per world unit a second
    float rotationWeight = 0.02f;  // per degree a second
    float maxAmplitude = 0.1f;
    float dampingRate = 3;  // exponential decay a second
    float phaseSpeed = 8;   // radians a second
    float minRotationScale = 0.5f;
    float waveFrequency = 3.14159f;
    float waveFrequency2 = 7.85398f;
    float waveAmplitudeRatio = 0.3f;
    bool enableIntermediateWaves = true;
    float intermediateMaxAmplitude = 0.05f;
    float intermediateWaveAmplitudeRatio = 0.15f;
    bool desyncIntermediatePhase = true;
    float intermediatePhaseOffset = 1.2f;  // radians per layer index
    bool enableRandomization = true;
    bool randomizePhase = true;
    float dampingVariation = 0.3f;
    float phaseSpeedVariation = 0.2f;
    float amplitudeVariation = 0.15f;

    float CurrentAmplitude() const { return _currentAmplitude; }
    float Phase() const { return _phase; }
    bool IsActive() const { return _currentAmplitude > AmplitudeThreshold; }
    float MinRotationScale() const { return minRotationScale; }
    float WaveFrequency() const { return waveFrequency; }
    float WaveFrequency2() const { return waveFrequency2; }
    float WaveAmplitudeRatio() const { return waveAmplitudeRatio; }
    bool EnableIntermediateWaves() const { return enableIntermediateWaves; }
    float IntermediateMaxAmplitude() const { return intermediateMaxAmplitude; }
    float IntermediateWaveAmplitudeRatio() const { return intermediateWaveAmplitudeRatio; }
    bool DesyncIntermediatePhase() const { return desyncIntermediatePhase; }
    float IntermediatePhaseOffset() const { return intermediatePhaseOffset; }

    // Starts a wave at once (intensity 1 reaches the cap).
    void TriggerWave(float intensity);
    void StopWaves();
    // Replaces the cap and the amplitude ratio until ClearOverrides, which puts back the values in
    // force at the last application.
    void ApplyOverrides(const WaveOverrides& overrides);
    void ClearOverrides();

    // Into [0, 2π).
    static float WrapPhase(float phase);

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    void RandomizeWaveParameters();
    void RandomizeOncePerCycle();

    float _currentAmplitude = 0;
    float _phase = 0;
    float _targetAmplitude = 0;
    float _timeSinceDisturbance = 0;
    float _currentDampingRate = 3;
    float _currentPhaseSpeed = 8;
    float _currentAmplitudeMultiplier = 1;
    bool _hasRandomizedThisCycle = false;
    engine::Vector3 _previousPosition;
    float _previousZRotation = 0;
    bool _isInitialized = false;
    WaveOverrides _originalValues;
    bool _hasOverrides = false;
};

}  // namespace parlor::liquidsort
