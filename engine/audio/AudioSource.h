#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time through the current AudioSystem, routed to a mixer group. Stops
// when disabled or destroyed. The loop flag and pitch apply from the next Play.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    AudioGroup OutputGroup() const { return _group; }
    void SetOutputGroup(AudioGroup group);

    // Starts the clip from the beginning (restarting it if it is playing).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // False while paused and once the clip has ended.
    bool IsPlaying() const;
    bool IsPaused() const { return _paused && Active(); }
    // Seconds into the clip.
    float Time() const;

protected:
    void Update(float dt) override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    bool Active() const;
    void PushVolume();

    std::shared_ptr<const AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    AudioGroup _group = AudioGroup::Sfx;
    VoiceId _voice = 0;
    bool _paused = false;
    float _pushedVolume = -1;
};

}  // namespace engine
