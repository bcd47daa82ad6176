/*
 * Builds clips either from finished samples or from a synthesizer that runs on the first call to
 * Samples. The frame count is fixed at construction in both cases, so length can be read without
 * making any sound data.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string key, std::vector<float> samples, int sampleRate)
    : _key(std::move(key)), _frames(samples.size()), _sampleRate(sampleRate), _samples(std::move(samples)), _ready(true) {
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip: sample rate must be positive");
}

AudioClip::AudioClip(std::string key, size_t frames, Synthesizer synthesize, int sampleRate)
    : _key(std::move(key)), _frames(frames), _sampleRate(sampleRate), _synthesize(std::move(synthesize)), _ready(false) {
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip: sample rate must be positive");
    if (!_synthesize) throw std::invalid_argument("AudioClip: a synthesized clip needs its synthesizer");
}

std::shared_ptr<const AudioClip> AudioClip::Synthesize(std::string key, float seconds, std::function<void(std::vector<float>&)> fill,
                                                       int sampleRate) {
    // The fraction of a frame is cut off: 0.5 seconds at 44100 gives 22050 frames.
    const auto frames = static_cast<size_t>(seconds * static_cast<float>(sampleRate));
    return std::make_shared<AudioClip>(
        std::move(key), frames,
        [frames, fill = std::move(fill)] {
            std::vector<float> samples(frames, 0.0f);
            fill(samples);
            return samples;
        },
        sampleRate);
}

const std::vector<float>& AudioClip::Samples() const {
    // Threads that read at the same time wait here for the one that makes the samples. If the
    // synthesizer throws, the flag stays unset and the next reader tries again.
    std::call_once(_once, [this] {
        if (_synthesize) {
            std::vector<float> made = _synthesize();
            made.resize(_frames, 0.0f);  // the length was promised up front
            _samples = std::move(made);
            _synthesize = nullptr;
        }
        // Synthesized reads `_ready` without going through the once flag, so the write needs the
        // same mutex.
        std::lock_guard lock(_stateMutex);
        _ready = true;
    });
    return _samples;
}

bool AudioClip::Synthesized() const {
    std::lock_guard lock(_stateMutex);
    return _ready;
}

}  // namespace engine
