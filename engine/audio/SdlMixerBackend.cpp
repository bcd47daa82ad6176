/*
 * Plays voices on SDL_mixer channels, with the library's functions looked up at run time. Play
 * turns a clip into 16-bit PCM at the device's rate, caches it by clip and pitch, and starts it on
 * a free channel. _voices maps an id to its channel and _channelVoice maps back; both must change
 * together. Channels finish on their own, so Advance asks the mixer which have stopped and clears
 * both sides.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Console.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

// SDL2_mixer and the codec libraries it pulls in are loaded by the thread that
// opens the sound device, not at process start: the first frame needs none of them.
struct MixerLibrary {
    // Declared first because the initializers below look their functions up in it.
    SharedLibrary library{PARLOR_SDL2_MIXER_SONAME};
    decltype(&::Mix_OpenAudio) OpenAudio = library.Function<decltype(::Mix_OpenAudio)>("Mix_OpenAudio");
    decltype(&::Mix_QuerySpec) QuerySpec = library.Function<decltype(::Mix_QuerySpec)>("Mix_QuerySpec");
    decltype(&::Mix_AllocateChannels) AllocateChannels = library.Function<decltype(::Mix_AllocateChannels)>("Mix_AllocateChannels");
    decltype(&::Mix_CloseAudio) CloseAudio = library.Function<decltype(::Mix_CloseAudio)>("Mix_CloseAudio");
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW = library.Function<decltype(::Mix_QuickLoad_RAW)>("Mix_QuickLoad_RAW");
    decltype(&::Mix_FreeChunk) FreeChunk = library.Function<decltype(::Mix_FreeChunk)>("Mix_FreeChunk");
    decltype(&::Mix_PlayChannel) PlayChannel = library.Function<decltype(::Mix_PlayChannel)>("Mix_PlayChannel");
    decltype(&::Mix_HaltChannel) HaltChannel = library.Function<decltype(::Mix_HaltChannel)>("Mix_HaltChannel");
    decltype(&::Mix_Pause) Pause = library.Function<decltype(::Mix_Pause)>("Mix_Pause");
    decltype(&::Mix_Resume) Resume = library.Function<decltype(::Mix_Resume)>("Mix_Resume");
    decltype(&::Mix_Volume) Volume = library.Function<decltype(::Mix_Volume)>("Mix_Volume");
    decltype(&::Mix_Playing) Playing = library.Function<decltype(::Mix_Playing)>("Mix_Playing");

    // One missing function makes the whole library unusable, so later code can call the pointers
    // without checking them.
    bool Complete() const {
        return OpenAudio && QuerySpec && AllocateChannels && CloseAudio && QuickLoad_RAW && FreeChunk && PlayChannel &&
               HaltChannel && Pause && Resume && Volume && Playing;
    }
};

MixerLibrary& Mixer() {
    // Loaded by whichever call comes first; initialization of a local static is thread-safe.
    static MixerLibrary mixer;
    return mixer;
}

}  // namespace

std::unique_ptr<IAudioBackend> SdlMixerBackend::CreateOrNull() {
    auto fallback = [](const std::string& why) -> std::unique_ptr<IAudioBackend> {
        Console::LogWarning("AudioDeviceUnavailable: " + why + "; sounds are recorded, not played");
        return std::make_unique<NullAudioBackend>();
    };
    MixerLibrary& mixer = Mixer();
    if (!mixer.Complete()) return fallback(mixer.library.Error());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fallback(SDL_GetError());
    if (mixer.OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fallback(why);
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may not run at the requested rate or channel count, and ChunkFor resamples to the
    // actual values.
    mixer.QuerySpec(&frequency, &format, &channels);
    mixer.AllocateChannels(Channels);
    return std::unique_ptr<IAudioBackend>(new SdlMixerBackend(frequency, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, int channels)
    : _frequency(frequency), _outputChannels(std::max(1, channels)), _channelVoice(Channels, 0) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Channels are halted before their chunks are freed, since a playing channel still reads its
    // chunk. The chunks go before the mixer closes.
    Mixer().HaltChannel(-1);
    for (auto& [key, converted] : _chunks) Mixer().FreeChunk(converted.chunk);
    Mixer().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Returns the cached chunk for this clip and pitch, converting on first use. Entries stay until
// the backend is destroyed, so each distinct pitch of a clip costs its own copy of the samples.
Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitch is rounded to hundredths, so 1.0 and 1.004 share the entry 100. The conversion uses
    // the rounded value too, which makes the result independent of who asked first.
    int cents = static_cast<int>(std::lround(pitch * 100));
    auto [it, inserted] = _chunks.try_emplace({clip.get(), cents});
    Converted& c = it->second;
    if (!inserted) return c.chunk;
    // The key holds a bare address. Keeping the clip alive stops a later clip from getting the
    // same address and, with it, the wrong samples.
    c.clip = clip;
    // Resample to the device rate, faster or slower by the pitch, and copy to every output channel.
    const auto& in = clip->Samples();
    // For a 22050 Hz clip at pitch 1 on a 44100 Hz device the step is 0.5, so 1000 samples become
    // 2000 frames.
    double step = static_cast<double>(clip->SampleRate()) * (cents / 100.0) / _frequency;
    size_t frames = in.empty() ? 0 : static_cast<size_t>(in.size() / step);
    // An empty clip still gets one silent frame, so the buffer is never empty.
    c.pcm.resize(std::max<size_t>(frames, 1) * _outputChannels, 0);
    for (size_t f = 0; f < frames; ++f) {
        double at = f * step;
        size_t i = static_cast<size_t>(at);
        float frac = static_cast<float>(at - i);
        float a = in[std::min(i, in.size() - 1)], b = in[std::min(i + 1, in.size() - 1)];
        auto sample = static_cast<int16_t>(std::clamp(a + (b - a) * frac, -1.0f, 1.0f) * 32767);
        for (int ch = 0; ch < _outputChannels; ++ch) c.pcm[f * _outputChannels + ch] = sample;
    }
    // The mixer does not copy this buffer, so c.pcm must stay unchanged for as long as the chunk
    // is in use. The length is in bytes, two per sample.
    c.chunk = Mixer().QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * 2));
    return c.chunk;
}

VoiceId SdlMixerBackend::Play(const VoiceRequest& request) {
    if (!request.clip) return 0;
    float pitch = std::clamp(request.pitch, 0.1f, 4.0f);
    Mix_Chunk* chunk = ChunkFor(request.clip, pitch);
    if (!chunk) return 0;
    // Channel -1 picks the first free one; the loop count is -1 for endless and 0 for playing
    // once.
    int channel = Mixer().PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= Channels) {
        if (!_reportedNoChannel) Console::LogWarning(std::string("AudioNoFreeChannel: ") + SDL_GetError());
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
    // Comes after the insertion because SetVolume looks the id up. A channel keeps the volume of
    // its last voice, so it has to be set for every new one.
    SetVolume(id, request.volume);
    return id;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    Mixer().HaltChannel(it->second.channel);
    // Clearing the slot keeps the channel from naming a voice that no longer exists.
    _channelVoice[it->second.channel] = 0;
    _voices.erase(it);
}

void SdlMixerBackend::SetPaused(VoiceId voice, bool paused) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.voice.paused = paused;
    if (paused)
        Mixer().Pause(it->second.channel);
    else
        Mixer().Resume(it->second.channel);
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.voice.volume = volume;
    // The mixer takes whole steps up to MIX_MAX_VOLUME, 128: 0.5 becomes 64, and anything above 1
    // becomes 128. The voice itself keeps the unclamped volume.
    Mixer().Volume(it->second.channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlMixerBackend::IsActive(VoiceId voice) const {
    auto it = _voices.find(voice);
    // The mixer reports a paused channel as playing, so paused voices stay active.
    return it != _voices.end() && Mixer().Playing(it->second.channel) != 0;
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
        // Asked separately from the estimate: a voice whose estimated time is up stays until its
        // channel has really stopped.
        if (Mixer().Playing(playing.channel) == 0) {
            _channelVoice[playing.channel] = 0;
            it = _voices.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
