/*
 * Lends out audio emitters and keeps the mixer volumes in step with the player's mute settings.
 * Init connects to the settings and to scene loading, settles on a mixer, applies the current
 * mutes, and then builds the music emitter and the sound pool; the two getters throw until that is
 * done. A sound emitter reaches its borrower through GetSfxEmitter and comes back through
 * ReturnToPool, while the pool's callbacks keep _activeSoundEmitters in line with what is on loan.
 * OnDestroy cuts the signal connections.
 */
#include "Services/AudioService/AudioService.h"

#include <algorithm>
#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/AudioService/AudioEmitter.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Services/PlayerSettings/IPlayerSettingsService.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"

namespace parlor {

// Both builders add the audio source first, because the emitter component is handed a pointer to
// it. Only the music source is set to loop here; a sound source gets its loop flag at each loan in
// GetSfxEmitter.
void AudioService::RegisterEmitterTemplates(engine::TemplateRegistry& templates) {
    templates.Register(MusicEmitterTemplate, [](engine::GameObject& root) {
        auto* source = root.AddComponent<engine::AudioSource>();
        source->SetOutputGroup(engine::AudioGroup::Music);
        source->SetLoop(true);
        root.AddComponent<AudioEmitter>()->SetAudioSource(source);
    });
    templates.Register(SfxEmitterTemplate, [](engine::GameObject& root) {
        auto* source = root.AddComponent<engine::AudioSource>();
        source->SetOutputGroup(engine::AudioGroup::Sfx);
        root.AddComponent<PooledEmitter>()->SetAudioSource(source);
    });
}

void AudioService::Init(ContextBase& context) {
    _settingsService = &context.GetService<IPlayerSettingsService>();
    _musicMuteConnection = _settingsService->OnMuteMusicChanged().Connect([this](bool muted) { ToggleMusicChannelVolume(muted); });
    _soundMuteConnection = _settingsService->OnMuteSoundsChanged().Connect([this](bool muted) { ToggleSfxChannelVolume(muted); });
    _sceneLoadedConnection = GetEngine().Scenes().SceneLoaded().Connect([this](engine::Scene&) { InitMixer(); });
    // A mixer given through SetMixer wins over the audio system's. One must be in place before
    // InitMixer, which writes the volumes through this pointer.
    if (!_mixer) {
        engine::AudioSystem* system = engine::AudioSystem::TryCurrent();
        if (!system) throw std::logic_error("[AudioService] there is no audio mixer: set one or start the audio system first");
        _mixer = &system->Mixer();
    }
    InitMixer();
    InitMusicEmitter();
    InitSfxEmitterPool();
}

AudioEmitter& AudioService::GetMusicEmitter() {
    if (!_musicEmitter) throw std::logic_error("[AudioService] the music emitter is used before Init");
    return *_musicEmitter;
}

engine::Ref<PooledEmitter> AudioService::GetSfxEmitter(bool isLoop, bool isBoosted) {
    if (!_soundEmitterPool) throw std::logic_error("[AudioService] a sound emitter is asked for before Init");
    PooledEmitter* emitter = _soundEmitterPool->Get();
    emitter->SetLoop(isLoop);
    // A boosted request with no boosted group set leaves the emitter on the group it already has.
    if (isBoosted && _sfxBoostedGroup) emitter->SetOutputGroup(*_sfxBoostedGroup);
    return emitter;
}

void AudioService::ReturnToPool(PooledEmitter& audioEmitter) {
    if (_soundEmitterPool) _soundEmitterPool->Release(&audioEmitter);
}

// Loops over a copy because the pool's release callback erases from _activeSoundEmitters, and
// erasing from a vector inside a range-for over it invalidates the iterators.
void AudioService::StopAll() {
    // Each Stop gives its emitter back, which takes it off the list.
    auto lent = _activeSoundEmitters;
    for (PooledEmitter* emitter : lent) emitter->Stop();
}

void AudioService::OnDestroy() {
    // The connected lambdas hold a raw this, so a signal raised after the service is gone would
    // call into a dead object.
    _musicMuteConnection.Disconnect();
    _soundMuteConnection.Disconnect();
    _sceneLoadedConnection.Disconnect();
}

void AudioService::ToggleMusicChannelVolume(bool isMuted) { _mixer->SetFloat("MusicVolume", isMuted ? MuteDB : MaxDB); }

// Boosted sounds have their own mixer parameter, so both change together: muting sets both to -80,
// while unmuting sets SfxVolume to 0 and SfxBoostedVolume to 19.133.
void AudioService::ToggleSfxChannelVolume(bool isMuted) {
    _mixer->SetFloat("SfxVolume", isMuted ? MuteDB : MaxDB);
    _mixer->SetFloat("SfxBoostedVolume", isMuted ? MuteDB : BoostedDB);
}

void AudioService::InitMixer() {
    ToggleMusicChannelVolume(_settingsService->IsMusicMuted());
    ToggleSfxChannelVolume(_settingsService->IsSoundsMuted());
}

void AudioService::InitMusicEmitter() {
    engine::GameObject* object = GetEngine().Templates().Instantiate(_musicEmitterPrefab, &GetGameObject());
    object->SetName("MusicEmitter");
    auto* emitter = object->GetComponent<AudioEmitter>();
    if (!emitter) throw std::logic_error("[AudioService] the music emitter template \"" + _musicEmitterPrefab + "\" has no AudioEmitter");
    emitter->Init(*this);
    object->SetActive(true);
    _musicEmitter = emitter;
}

void AudioService::InitSfxEmitterPool() {
    _soundEmitterPool = std::make_unique<engine::ObjectPool<PooledEmitter*>>(
        [this] { return CreateSfxEmitter(); },
        [this](PooledEmitter*& emitter) {
            // Runs as part of taking an emitter from the pool, so the group is cached before
            // GetSfxEmitter can switch it to the boosted one.
            emitter->CacheDefaultGroup();
            emitter->GetGameObject().SetActive(true);
            _activeSoundEmitters.push_back(emitter);
        },
        [this](PooledEmitter*& emitter) {
            emitter->GetGameObject().SetActive(false);
            std::erase(_activeSoundEmitters, emitter);
        },
        [this](PooledEmitter*& emitter) { GetEngine().Destroy(&emitter->GetGameObject()); }, _collectionCheck,
        _defaultCapacity, _maxPoolSize);
}

PooledEmitter* AudioService::CreateSfxEmitter() {
    engine::GameObject* object = GetEngine().Templates().Instantiate(_sfxEmitterPrefab, &GetGameObject());
    auto* emitter = object->GetComponent<PooledEmitter>();
    if (!emitter) {
        GetEngine().Destroy(object);
        throw std::logic_error("[AudioService] the sound emitter template \"" + _sfxEmitterPrefab + "\" has no PooledEmitter");
    }
    emitter->Init(*this);
    // A new emitter starts inactive, like a returned one; the pool's take callback switches it on.
    object->SetActive(false);
    return emitter;
}

}  // namespace parlor
