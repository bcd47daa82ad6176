#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/IAudioBackend.h"

namespace engine {

// Plays nothing and records every play. Voices end when the engine's frame time has passed
// their clip's length.
class NullAudioBackend final : public IAudioBackend {
public:
    struct PlayRecord {
        std::string clipKey;
        AudioGroup group;
        float volume;  // after the mixer
        float pitch;
        bool loop;
    };

    std::string_view Name() const override { return "null"; }
    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override { _voices.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override { return _voices.count(voice) > 0; }
    float Position(VoiceId voice) const override;
    void Advance(float dt) override;

    const std::vector<PlayRecord>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }
    size_t ActiveCount() const { return _voices.size(); }
    // The first active voice playing this clip, or null.
    const AudioVoice* FindVoice(std::string_view clipKey) const;

private:
    std::unordered_map<VoiceId, AudioVoice> _voices;
    std::vector<PlayRecord> _played;
};

}  // namespace engine
