#pragma once

#include <span>

namespace engine {
class Component;
}

namespace parlor {

// Drives the particle effect bound to a UI particle track. While the game runs, entering a clip
// restarts the effect once and leaving all clips stops it; while a timeline is being edited, the
// effect is simulated to the clip's local time so scrubbing shows the right frame.
class UIFizzletMixerBehaviour {
public:
    struct Input {
        float weight = 0;
        double localTime = 0;  // seconds into the clip
    };

    // The longest simulation step when scrubbing.
    static constexpr float kScrubStep = 1.0f / 30.0f;

    explicit UIFizzletMixerBehaviour(int inputCount = 0) : _inputCount(inputCount) {}

    // One evaluated timeline frame. `boundObject` is what the track is bound to; anything but a
    // UI or world particle emitter is ignored. `gameRunning` is false while editing.
    void ProcessFrame(engine::Component* boundObject, std::span<const Input> inputs, bool gameRunning);

    int InputCount() const { return _inputCount; }
    bool WasPlaying() const { return _wasPlaying; }
    float LastClipTime() const { return _lastClipTime; }

private:
    template <class Emitter>
    void Drive(Emitter& emitter, std::span<const Input> inputs, bool gameRunning);

    int _inputCount;
    bool _wasPlaying = false;
    float _lastClipTime = -1;  // below 0: no clip time seen
};

}  // namespace parlor
