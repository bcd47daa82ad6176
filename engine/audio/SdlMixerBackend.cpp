#include "engine/audio/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Console.h"

namespace engine {

std::unique_ptr<IAudioBackend> SdlMixerBackend::CreateOrNull() {
    auto fallback = [](const std::string& why) -> std::unique_ptr<IAudioBackend> {
        Console::LogWarning("AudioDeviceUnavailable: " + why + "; sounds are recorded, not played");
        return std::make_unique<NullAudioBackend>();
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fallback(SDL_GetError());
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fallback(why);
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(Channels);
    return std::unique_ptr<IAudioBackend>(new SdlMixerBackend(frequency, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, int channels)
    : _frequency(frequency), _outputChannels(std::max(1, channels)), _channelVoice(Channels, 0) {}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : _chunks) Mix_FreeChunk(converted.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    int cents = static_cast<int>(std::lround(pitch * 100));
    auto [it, inserted] = _chunks.try_emplace({clip.get(), cents});
    Converted& c = it->second;
    if (!inserted) return c.chunk;
    c.clip = clip;
    // Resample to the device rate, faster or slower by the pitch, and copy to every output channel.
    const auto& in = clip->Samples();
    double step = static_cast<double>(clip->SampleRate()) * (cents / 100.0) / _frequency;
    size_t frames = in.empty() ? 0 : static_cast<size_t>(in.size() / step);
    c.pcm.resize(std::max<size_t>(frames, 1) * _outputChannels, 0);
    for (size_t f = 0; f < frames; ++f) {
        double at = f * step;
        size_t i = static_cast<size_t>(at);
        float frac = static_cast<float>(at - i);
        float a = in[std::min(i, in.size() - 1)], b = in[std::min(i + 1, in.size() - 1)];
        auto sample = static_cast<int16_t>(std::clamp(a + (b - a) * frac, -1.0f, 1.0f) * 32767);
        for (int ch = 0; ch < _outputChannels; ++ch) c.pcm[f * _outputChannels + ch] = sample;
    }
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * 2));
    return c.chunk;
}

VoiceId SdlMixerBackend::Play(const VoiceRequest& request) {
    if (!request.clip) return 0;
    float pitch = std::clamp(request.pitch, 0.1f, 4.0f);
    Mix_Chunk* chunk = ChunkFor(request.clip, pitch);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= Channels) {
        if (!_reportedNoChannel) Console::LogWarning(std::string("AudioNoFreeChannel: ") + Mix_GetError());
        _reportedNoChannel = true;
        return 0;
    }
    // The channel's previous voice, if any, has ended.
    if (VoiceId old = _channelVoice[channel]) _voices.erase(old);
    VoiceId id = NewVoiceId();
    _channelVoice[channel] = id;
    AudioVoice voice;
    voice.clip = request.clip;
    voice.group = request.group;
    voice.pitch = pitch;
    voice.loop = request.loop;
    _voices.emplace(id, Playing{std::move(voice), channel});
    SetVolume(id, request.volume);
    return id;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    Mix_HaltChannel(it->second.channel);
    _channelVoice[it->second.channel] = 0;
    _voices.erase(it);
}

void SdlMixerBackend::SetPaused(VoiceId voice, bool paused) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.voice.paused = paused;
    if (paused)
        Mix_Pause(it->second.channel);
    else
        Mix_Resume(it->second.channel);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.voice.volume = volume;
    Mix_Volume(it->second.channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlMixerBackend::IsActive(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && Mix_Playing(it->second.channel) != 0;
}

float SdlMixerBackend::Position(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0f : it->second.voice.position;
}

void SdlMixerBackend::Advance(float dt) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        auto& playing = it->second;
        // The device decides when a sound has ended; the frame time only estimates the position.
        if (!playing.voice.Advance(dt) && !playing.voice.loop) playing.voice.position = playing.voice.clip->Length();
        if (Mix_Playing(playing.channel) == 0) {
            _channelVoice[playing.channel] = 0;
            it = _voices.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
