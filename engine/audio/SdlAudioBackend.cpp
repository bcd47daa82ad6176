/*
 * Mixes voices in SDL's audio callback. Each voice has two halves: Sounding, which the device's
 * thread reads and moves on, and an AudioVoice, which estimates the position from frame time. The
 * game's calls take the device lock before changing the map or a Sounding, because the callback
 * walks the same map. The callback marks a voice as ended and leaves it in place; Advance erases
 * it later.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Console.h"

namespace engine {

namespace {

// Holds the device's lock for a scope: its callback does not run meanwhile.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(_device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID _device;
};

}  // namespace

std::unique_ptr<IAudioBackend> SdlAudioBackend::CreateOrNull() {
    auto fallback = [](const std::string& why) -> std::unique_ptr<IAudioBackend> {
        Console::LogWarning("AudioDeviceUnavailable: " + why + "; sounds are recorded, not played");
        return std::make_unique<NullAudioBackend>();
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fallback(SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;  // SDL converts to the device's own format when it differs
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::Callback;
    SDL_AudioSpec have{};
    // The backend is made after the device opens; the callback finds it through userdata, so
    // the device starts paused and is unpaused once it is set.
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(0, 0, 0));
    want.userdata = backend.get();
    // Rate and channel count may differ from the request, but the format may not, so the callback
    // can treat its buffer as floats.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fallback(why);
    }
    // These are set before unpausing because Mix and Play depend on the obtained values, not the
    // requested ones.
    backend->_device = device;
    backend->_frequency = std::max(1, have.freq);
    backend->_outputChannels = std::max<int>(1, have.channels);
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::SdlAudioBackend(uint32_t device, int frequency, int channels)
    : _device(device), _frequency(frequency), _outputChannels(channels) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing the device first ends the callbacks, which would otherwise walk _voices while it is
    // being destroyed.
    if (_device) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Shuts SDL down completely only when no other subsystem is still in use.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // Mix adds to the buffer, so it has to start as silence.
    std::memset(stream, 0, static_cast<size_t>(bytes));
    // With two channels, 8192 bytes are 2048 floats, or 1024 frames.
    int frames = bytes / static_cast<int>(sizeof(float)) / std::max(1, backend->_outputChannels);
    backend->Mix(reinterpret_cast<float*>(stream), frames);
}

// Runs on the device's thread while SDL holds the device lock, so it takes none itself. Each voice
// is read at a fractional position, interpolated between neighbouring samples and added to every
// output channel.
void SdlAudioBackend::Mix(float* out, int frames) {
    for (auto& [id, playing] : _voices) {
        Sounding& s = playing.sounding;
        if (s.paused || s.ended || !s.samples || s.samples->empty()) {
            // An empty clip has no sample to read; marking it ended lets Advance remove it.
            if (s.samples && s.samples->empty()) s.ended = true;
            continue;
        }
        const std::vector<float>& in = *s.samples;
        double length = static_cast<double>(in.size());
        for (int f = 0; f < frames; ++f) {
            size_t i = static_cast<size_t>(s.at);
            float frac = static_cast<float>(s.at - static_cast<double>(i));
            // The last sample has no successor and is paired with itself. Samples {0, 1} at step
            // 0.5 give 0, 0.5, 1, 1 and then end.
            float a = in[i], b = in[std::min(i + 1, in.size() - 1)];
            float sample = (a + (b - a) * frac) * s.gain;
            for (int ch = 0; ch < _outputChannels; ++ch) out[f * _outputChannels + ch] += sample;
            s.at += s.step;
            if (s.at < length) continue;
            if (!s.loop) {
                s.ended = true;
                break;
            }
            // Keeps the fraction so the loop stays in time: 100.5 in a clip of 100 samples
            // continues at 0.5. The remainder also copes with a step longer than the clip.
            s.at = std::fmod(s.at, length);
        }
    }
    // Limits the sum after all voices are in; limiting each voice would not keep several loud ones
    // within range.
    for (int k = 0; k < frames * _outputChannels; ++k) out[k] = std::clamp(out[k], -1.0f, 1.0f);
}

VoiceId SdlAudioBackend::Play(const VoiceRequest& request) {
    if (!request.clip) return 0;
    float pitch = std::clamp(request.pitch, 0.1f, 4.0f);
    // Synthesized here if need be, before the lock: the device's thread does not wait for it.
    const std::vector<float>& samples = request.clip->Samples();
    DeviceLock lock(_device);
    size_t sounding = 0;
    // Ended voices may wait in the map for the next Advance, so they do not count against the
    // limit. Paused ones do.
    for (const auto& [id, playing] : _voices) sounding += playing.sounding.ended ? 0 : 1;
    if (sounding >= static_cast<size_t>(Channels)) {
        if (!_reportedNoChannel) Console::LogWarning("AudioNoFreeChannel: " + std::to_string(Channels) + " voices are sounding");
        _reportedNoChannel = true;
        return 0;
    }
    VoiceId id = NewVoiceId();
    Playing playing;
    playing.voice.clip = request.clip;
    playing.voice.group = request.group;
    playing.voice.pitch = pitch;
    playing.voice.loop = request.loop;
    playing.voice.volume = request.volume;
    Sounding& s = playing.sounding;
    s.clip = request.clip;
    // A bare pointer, kept valid by s.clip holding the clip for as long as the voice exists.
    s.samples = &samples;
    // A 22050 Hz clip at pitch 1 on a 44100 Hz device moves 0.5 samples per device frame; pitch 2
    // makes it 1.
    s.step = static_cast<double>(request.clip->SampleRate()) * pitch / _frequency;
    s.gain = std::clamp(request.volume, 0.0f, 1.0f);
    s.loop = request.loop;
    _voices.emplace(id, std::move(playing));
    return id;
}

void SdlAudioBackend::Stop(VoiceId voice) {
    DeviceLock lock(_device);
    _voices.erase(voice);
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
    DeviceLock lock(_device);
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    // The pause goes to both halves: one stops the position estimate, the other the sound.
    it->second.voice.paused = paused;
    it->second.sounding.paused = paused;
}

void SdlAudioBackend::SetVolume(VoiceId voice, float volume) {
    DeviceLock lock(_device);
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.voice.volume = volume;
    it->second.sounding.gain = std::clamp(volume, 0.0f, 1.0f);
}

bool SdlAudioBackend::IsActive(VoiceId voice) const {
    DeviceLock lock(_device);
    auto it = _voices.find(voice);
    return it != _voices.end() && !it->second.sounding.ended;
}

float SdlAudioBackend::Position(VoiceId voice) const {
    // The estimate is in the half that the callback does not touch, so no lock is taken here.
    auto it = _voices.find(voice);
    return it == _voices.end() ? 0.0f : it->second.voice.position;
}

void SdlAudioBackend::Advance(float dt) {
    DeviceLock lock(_device);
    for (auto it = _voices.begin(); it != _voices.end();) {
        auto& playing = it->second;
        // The device decides when a sound has ended; the frame time only estimates the position.
        if (!playing.voice.Advance(dt) && !playing.voice.loop) playing.voice.position = playing.voice.clip->Length();
        it = playing.sounding.ended ? _voices.erase(it) : std::next(it);
    }
}

}  // namespace engine
