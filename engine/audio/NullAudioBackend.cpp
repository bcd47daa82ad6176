/*
 * Simulates playback without a device: Play stores a voice and logs the request, and Advance moves
 * the voices on and erases those that have ended. Presence in _voices is what makes a voice
 * active, while _played keeps its records until cleared.
 */
#include "engine/audio/NullAudioBackend.h"

#include <iterator>

namespace engine {

VoiceId NullAudioBackend::Play(const VoiceRequest& request) {
    if (!request.clip) return 0;
    _played.push_back({request.clip->Key(), request.group, request.volume, request.pitch, request.loop});
    VoiceId id = NewVoiceId();
    AudioVoice voice;
    voice.clip = request.clip;
    voice.group = request.group;
    voice.volume = request.volume;
    voice.pitch = request.pitch;
    voice.loop = request.loop;
    _voices.emplace(id, std::move(voice));
    return id;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.paused = paused;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = _voices.find(voice); it != _voices.end()) it->second.volume = volume;
}

float NullAudioBackend::Position(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0f : it->second.position;
}

// Map order is unspecified, so with several matches any of them may be returned. The pointer holds
// until that voice is erased. Play refuses null clips, so voice.clip can be dereferenced.
const AudioVoice* NullAudioBackend::FindVoice(std::string_view clipKey) const {
    for (auto& [id, voice] : _voices)
        if (voice.clip->Key() == clipKey) return &voice;
    return nullptr;
}

void NullAudioBackend::Advance(float dt) {
    for (auto it = _voices.begin(); it != _voices.end();) it = it->second.Advance(dt) ? std::next(it) : _voices.erase(it);
}

}  // namespace engine
