#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/IAudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays on the sound device through SDL2_mixer, one mixer channel per voice. Clips are
// converted to the device's format on first use (and per pitch, since the mixer has no pitch
// control). Volumes above 1 (a boosted group) play at full volume: the device cannot go louder.
class SdlMixerBackend final : public IAudioBackend {
public:
    // The device backend, or a NullAudioBackend, with one "AudioDeviceUnavailable" log line,
    // when no sound device can be opened.
    static std::unique_ptr<IAudioBackend> CreateOrNull();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string_view Name() const override { return "sdl_mixer"; }
    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(float dt) override;

    static constexpr int Channels = 32;

private:
    SdlMixerBackend(int frequency, int channels);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);

    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address from being reused
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    struct Playing {
        AudioVoice voice;
        int channel;
    };
    int _frequency;
    int _outputChannels;
    std::map<std::pair<const AudioClip*, int>, Converted> _chunks;
    std::unordered_map<VoiceId, Playing> _voices;
    std::vector<VoiceId> _channelVoice;
    bool _reportedNoChannel = false;
};

}  // namespace engine
