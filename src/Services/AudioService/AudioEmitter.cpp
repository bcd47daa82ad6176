/*
 * Drives one audio source through a weak reference, so a destroyed source turns calls into no-ops.
 * Play sets _waiting, and Update watches for the clip's end and then calls Stop. Awake connects
 * the application's pause signal, which restarts a clip that the pause cut off.
 */
#include "Services/AudioService/AudioEmitter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"

namespace parlor {

void AudioEmitter::SetAudioSource(engine::AudioSource* source) { _source = source; }

void AudioEmitter::Awake() {
    _pauseConnection = engine::Application::PauseChanged().Connect([this](bool paused) { OnApplicationPause(paused); });
}

void AudioEmitter::Play(std::shared_ptr<const engine::AudioClip> clip) {
    engine::AudioSource* source = _source.Get();
    if (!source) return;
    // A clip that has already ended passes this test and plays again.
    if (source->Clip() == clip && source->IsPlaying()) return;
    _waiting = false;
    source->SetClip(std::move(clip));
    source->Play();
    _waiting = true;
}

void AudioEmitter::Stop() {
    _waiting = false;
    if (engine::AudioSource* source = _source.Get()) source->Stop();
}

void AudioEmitter::SetOutputGroup(engine::AudioGroup group) {
    if (engine::AudioSource* source = _source.Get()) source->SetOutputGroup(group);
}

engine::AudioGroup AudioEmitter::GetOutputGroup() const {
    engine::AudioSource* source = _source.Get();
    // Sfx is the answer when there is no source.
    return source ? source->OutputGroup() : engine::AudioGroup::Sfx;
}

void AudioEmitter::OnApplicationPause(bool paused) {
    engine::AudioSource* source = _source.Get();
    if (!source) return;
    if (paused) {
        _playingWhenPaused = source->IsPlaying();
        return;
    }
    if (_playingWhenPaused && !source->IsPlaying()) source->Play();
    _playingWhenPaused = false;
}

void AudioEmitter::Update(float) {
    if (!_waiting) return;
    engine::AudioSource* source = _source.Get();
    // A destroyed source counts as ended too.
    if (source && source->IsPlaying()) return;
    _waiting = false;
    // Stop is virtual, so a derived class's override also runs when a clip ends by itself.
    Stop();
}

void AudioEmitter::FadeTo(float volume, float duration) {
    // Two live fades would both write the volume.
    if (_fadeTween.IsActive()) _fadeTween.Kill();
    engine::AudioSource* source = _source.Get();
    if (!source) return;
    engine::Ref<engine::AudioSource> ref(source);
    // The tween can outlive the source: reads then give 0 and writes are skipped.
    _fadeTween = engine::Tweens::To([ref] { return ref ? ref->Volume() : 0.0f; },
                                    [ref](float v) {
                                        if (ref) ref->SetVolume(v);
                                    },
                                    volume, duration);
    _fadeTween.SetTarget(*source);
}

}  // namespace parlor
