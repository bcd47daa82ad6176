#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

// Plays on the sound device through SDL's own audio: the clips are mono float PCM already, so
// the device's callback mixes the voices itself (pitch as a resampling step, volume as a gain)
// and no mixer library or codec is loaded. Up to `Channels` voices sound at once. Volumes above 1
// (a boosted group) play at full volume: the device cannot go louder.
class SdlAudioBackend final : public IAudioBackend {
public:
    // The device backend, or a NullAudioBackend, with one "AudioDeviceUnavailable" log line,
    // when no sound device can be opened.
    static std::unique_ptr<IAudioBackend> CreateOrNull();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    std::string_view Name() const override { return "sdl_audio"; }
    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Advance(float dt) override;

    static constexpr int Channels = 32;

private:
    // What the device's thread reads: changed only with the device locked.
    struct Sounding {
        std::shared_ptr<const AudioClip> clip;
        const std::vector<float>* samples = nullptr;
        double at = 0;    // in the clip's frames
        double step = 1;  // clip frames per device frame
        float gain = 1;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };
    struct Playing {
        AudioVoice voice;  // the frame-time estimate of the position
        Sounding sounding;
    };

    SdlAudioBackend(uint32_t device, int frequency, int channels);
    static void Callback(void* self, uint8_t* stream, int bytes);
    void Mix(float* out, int frames);

    uint32_t _device;
    int _frequency;
    int _outputChannels;
    std::unordered_map<VoiceId, Playing> _voices;
    bool _reportedNoChannel = false;
};

}  // namespace engine
