#pragma once

#include <cstdint>

namespace engine {

// Frame time of the engine. The frame loop sets it; everything time-driven reads it, so tests
// advance time by ticking with a fixed delta.
class Time {
public:
    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    int64_t FrameCount() const { return _frameCount; }
    // Seconds since start, scaled and unscaled.
    double TimeSinceStart() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    void BeginFrame(float unscaledDelta) {
        _unscaledDeltaTime = unscaledDelta;
        _deltaTime = unscaledDelta * _timeScale;
        _unscaledTime += unscaledDelta;
        _time += _deltaTime;
        ++_frameCount;
    }

private:
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    int64_t _frameCount = 0;
    double _time = 0;
    double _unscaledTime = 0;
    int _targetFrameRate = 60;
};

}  // namespace engine
