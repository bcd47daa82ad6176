#pragma once

#include <memory>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

class Engine;

// The mixer, the clips and the backend that AudioSources play through. One is current at a
// time (the newest alive), as with the Engine. Attach it to an engine so that its backend
// follows the frame time; destroy it before that engine.
class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend, bool synthesizeClips = true);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem* TryCurrent();

    AudioMixer& Mixer() { return _mixer; }
    AudioClipLibrary& Clips() { return _clips; }
    IAudioBackend& Backend() { return *_backend; }
    // Replaces the backend (null: a NullAudioBackend) before anything plays; voices on the old
    // one are lost.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);

    // Advances the backend once per frame, at the start of the frame, by the unscaled frame time.
    void Attach(Engine& engine);
    void Detach();
    void Advance(float dt) { _backend->Advance(dt); }

    float EffectiveVolume(AudioGroup group, float sourceVolume) const;

private:
    AudioMixer _mixer;
    AudioClipLibrary _clips;
    std::unique_ptr<IAudioBackend> _backend;
    Engine* _engine = nullptr;
    int _phaseHandler = 0;
    AudioSystem* _previous = nullptr;
};

}  // namespace engine
