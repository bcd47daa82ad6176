/*
 * Keeps at most one backend voice per source and forwards play, pause and volume changes to it
 * through the current AudioSystem. Active() gates pausing, position and volume, so a voice that
 * has ended, or a system that is gone, turns those calls into no-ops. Volume reaches the backend
 * already multiplied by the group's gain, and is sent again when that product changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Console.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    PushVolume();
}

void AudioSource::SetOutputGroup(AudioGroup group) {
    _group = group;
    PushVolume();
}

void AudioSource::Play() {
    AudioSystem* system = AudioSystem::TryCurrent();
    if (!system) {
        static bool reported = false;
        if (!reported) Console::LogError("AudioSystemMissing: a sound was played before the audio system started");
        reported = true;
        return;
    }
    // Stopping first drops the old voice and the paused flag, even when no clip is set and nothing
    // new starts.
    Stop();
    if (!_clip) return;
    _pushedVolume = system->EffectiveVolume(_group, _volume);
    _voice = system->Backend().Play({_clip, _group, _pushedVolume, _pitch, _loop});
}

void AudioSource::Stop() {
    if (_voice != 0)
        if (AudioSystem* system = AudioSystem::TryCurrent()) system->Backend().Stop(_voice);
    _voice = 0;
    _paused = false;
}

void AudioSource::Pause() {
    if (!Active() || _paused) return;
    // Active() has just found a current system, so the pointer is not null here.
    AudioSystem::TryCurrent()->Backend().SetPaused(_voice, true);
    _paused = true;
}

void AudioSource::UnPause() {
    if (!Active() || !_paused) return;
    AudioSystem::TryCurrent()->Backend().SetPaused(_voice, false);
    _paused = false;
}

bool AudioSource::Active() const {
    AudioSystem* system = AudioSystem::TryCurrent();
    return _voice != 0 && system && system->Backend().IsActive(_voice);
}

bool AudioSource::IsPlaying() const { return !_paused && Active(); }

float AudioSource::Time() const { return Active() ? AudioSystem::TryCurrent()->Backend().Position(_voice) : 0.0f; }

void AudioSource::PushVolume() {
    if (!Active()) return;
    AudioSystem* system = AudioSystem::TryCurrent();
    float volume = system->EffectiveVolume(_group, _volume);
    // Update comes here every frame; unchanged inputs give the identical float, so an exact
    // comparison is enough to skip the backend call.
    if (volume == _pushedVolume) return;
    _pushedVolume = volume;
    system->Backend().SetVolume(_voice, volume);
}

// Mixer parameters may change at any time; the source follows them once per frame.
void AudioSource::Update(float) { PushVolume(); }

}  // namespace engine
