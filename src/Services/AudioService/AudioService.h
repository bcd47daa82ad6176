#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/AudioService/IAudioService.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Signal.h"

namespace engine {
class AudioMixer;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class IPlayerSettingsService;

// Owns the music emitter and the pool of sound-effect emitters, and turns the music and sound
// mute switches into the mixer's "MusicVolume", "SfxVolume" and "SfxBoostedVolume" (again after
// every scene load).
class AudioService : public VTService<IAudioService> {
public:
    static constexpr float MuteDB = -80;
    static constexpr float MaxDB = 0;
    static constexpr float BoostedDB = 19.133f;
    // The emitter templates that RegisterEmitterTemplates provides; the defaults of the fields.
    static constexpr const char* MusicEmitterTemplate = "Audio/MusicEmitter";
    static constexpr const char* SfxEmitterTemplate = "Audio/SfxEmitter";

    static void RegisterEmitterTemplates(engine::TemplateRegistry& templates);

    // Set by the scene before Init. Without a mixer, Init takes the current audio system's.
    void SetMixer(engine::AudioMixer* mixer) { _mixer = mixer; }
    void SetSfxBoostedGroup(std::optional<engine::AudioGroup> group) { _sfxBoostedGroup = group; }
    void SetMusicEmitterPrefab(std::string key) { _musicEmitterPrefab = std::move(key); }
    void SetSfxEmitterPrefab(std::string key) { _sfxEmitterPrefab = std::move(key); }
    void SetCollectionCheck(bool value) { _collectionCheck = value; }
    void SetDefaultCapacity(int value) { _defaultCapacity = value; }
    void SetMaxPoolSize(int value) { _maxPoolSize = value; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    AudioEmitter& GetMusicEmitter() override;
    engine::Ref<PooledEmitter> GetSfxEmitter(bool isLoop, bool isBoosted) override;
    void ReturnToPool(PooledEmitter& audioEmitter) override;
    void StopAll() override;

    // The lent emitters, in lending order.
    const std::vector<PooledEmitter*>& ActiveSoundEmitters() const { return _activeSoundEmitters; }
    int IdleSoundEmitterCount() const { return _soundEmitterPool ? _soundEmitterPool->CountInactive() : 0; }

protected:
    void OnDestroy() override;

private:
    void ToggleMusicChannelVolume(bool isMuted);
    void ToggleSfxChannelVolume(bool isMuted);
    void InitMixer();
    void InitMusicEmitter();
    void InitSfxEmitterPool();
    PooledEmitter* CreateSfxEmitter();

    engine::AudioMixer* _mixer = nullptr;
    std::optional<engine::AudioGroup> _sfxBoostedGroup;
    std::string _musicEmitterPrefab = MusicEmitterTemplate;
    std::string _sfxEmitterPrefab = SfxEmitterTemplate;
    bool _collectionCheck = true;
    int _defaultCapacity = 5;
    int _maxPoolSize = 10;

    std::vector<PooledEmitter*> _activeSoundEmitters;
    engine::Ref<AudioEmitter> _musicEmitter;
    IPlayerSettingsService* _settingsService = nullptr;
    std::unique_ptr<engine::ObjectPool<PooledEmitter*>> _soundEmitterPool;
    engine::Connection _musicMuteConnection;
    engine::Connection _soundMuteConnection;
    engine::Connection _sceneLoadedConnection;
};

}  // namespace parlor
