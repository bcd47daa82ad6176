#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

using VoiceId = uint64_t;  // 0 is no voice

struct VoiceRequest {
    std::shared_ptr<const AudioClip> clip;
    AudioGroup group = AudioGroup::Sfx;
    float volume = 1;  // after the mixer: the source's volume times its group's gain
    float pitch = 1;
    bool loop = false;
};

// Where sounds are played: the sound device, or a recorder for tests and headless runs.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual std::string_view Name() const = 0;

    // 0 when nothing could be played.
    virtual VoiceId Play(const VoiceRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // From Play until the clip ends (never, for a loop) or Stop; paused voices are active.
    virtual bool IsActive(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not active.
    virtual float Position(VoiceId voice) const = 0;
    // Once per frame, with the frame's unscaled time.
    virtual void Advance(float dt) = 0;

protected:
    // Ids are unique across backends, so a stale id never names another backend's voice.
    static VoiceId NewVoiceId();
};

}  // namespace engine
