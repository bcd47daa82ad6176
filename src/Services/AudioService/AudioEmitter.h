#pragma once

#include <memory>

#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace parlor {

class IAudioService;

// Drives one audio source: plays a clip and, when it has ended, runs Stop(); fades its volume.
class AudioEmitter : public engine::Component {
public:
    engine::AudioSource* Source() const { return _source.Get(); }
    void SetAudioSource(engine::AudioSource* source);
    IAudioService* AudioService() const { return _audioService; }
    void Init(IAudioService& service) { _audioService = &service; }

    // Nothing happens when the source already plays this clip: the same sound is not restarted.
    void Play(std::shared_ptr<const engine::AudioClip> clip);
    virtual void Stop();
    // Tween the source's volume to 0 or 1, replacing a fade still running.
    void DuckVolume(float fadeDuration) { FadeTo(0, fadeDuration); }
    void RaiseVolume(float fadeDuration) { FadeTo(1, fadeDuration); }
    void SetOutputGroup(engine::AudioGroup group);
    engine::AudioGroup GetOutputGroup() const;
    // Waiting for the end of the current clip.
    bool IsWaitingForEnd() const { return _waiting; }

protected:
    // On resume, a clip that was playing when the pause came and has stopped since plays again
    // from the start; a sound stopped before the pause stays stopped.
    virtual void OnApplicationPause(bool paused);
    void Awake() override;
    // The wait for the end of the clip.
    void Update(float dt) override;

private:
    void FadeTo(float volume, float duration);

    engine::Ref<engine::AudioSource> _source;
    IAudioService* _audioService = nullptr;
    bool _waiting = false;
    engine::Tween _fadeTween;
    engine::Connection _pauseConnection;
    bool _playingWhenPaused = false;
};

}  // namespace parlor
