/*
 * Tracks the current system through a global pointer and ties the backend's clock to an engine's
 * Input phase. Each system remembers the one that was current before it and puts it back when
 * destroyed while current.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
AudioSystem* g_current = nullptr;
}

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend, bool synthesizeClips)
    : _clips(synthesizeClips), _backend(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()) {
    _previous = g_current;
    g_current = this;
}

AudioSystem::~AudioSystem() {
    Detach();
    if (g_current == this) g_current = _previous;
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

AudioSystem* AudioSystem::TryCurrent() { return g_current; }

void AudioSystem::Attach(Engine& engine) {
    // Leaves one handler registered at a time, so attaching again does not advance the backend
    // twice per frame.
    Detach();
    _engine = &engine;
    _phaseHandler = engine.AddPhaseHandler(FramePhase::Input, [this](float) {
        Advance(_engine->GetTime().UnscaledDeltaTime());
    });
}

void AudioSystem::Detach() {
    if (_engine) _engine->RemovePhaseHandler(_phaseHandler);
    _engine = nullptr;
    _phaseHandler = 0;
}

float AudioSystem::EffectiveVolume(AudioGroup group, float sourceVolume) const {
    // The source volume is limited to 0..1 but the product is not: 0.5 with a group gain of 4
    // gives 2.
    return std::clamp(sourceVolume, 0.0f, 1.0f) * _mixer.Gain(group);
}

}  // namespace engine
