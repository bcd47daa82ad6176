#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A sound by key: mono samples in -1..1. A clip can be made from a synthesizer instead of its
// samples: its length is known at once and the samples are made the first time they are read
// (from any thread, once), so a run that never plays it through a device never pays for them.
class AudioClip {
public:
    using Synthesizer = std::function<std::vector<float>()>;

    AudioClip(std::string key, std::vector<float> samples, int sampleRate = 44100);
    // `synthesize` must return exactly `frames` samples.
    AudioClip(std::string key, size_t frames, Synthesizer synthesize, int sampleRate = 44100);
    // A synthesized clip of `seconds` whose samples `fill` writes into silence.
    static std::shared_ptr<const AudioClip> Synthesize(std::string key, float seconds, std::function<void(std::vector<float>&)> fill,
                                                       int sampleRate = 44100);

    const std::string& Key() const { return _key; }
    const std::vector<float>& Samples() const;
    // Whether the samples exist yet (always, for a clip made from samples).
    bool Synthesized() const;
    int SampleRate() const { return _sampleRate; }
    size_t FrameCount() const { return _frames; }
    float Length() const { return static_cast<float>(_frames) / static_cast<float>(_sampleRate); }

private:
    std::string _key;
    size_t _frames;
    int _sampleRate;
    mutable Synthesizer _synthesize;
    mutable std::vector<float> _samples;
    mutable std::once_flag _once;
    mutable std::mutex _stateMutex;
    mutable bool _ready;
};

}  // namespace engine
