#pragma once

#include <string>
#include <vector>

namespace engine {

// A sound by key: mono samples in -1..1.
class AudioClip {
public:
    AudioClip(std::string key, std::vector<float> samples, int sampleRate = 44100);

    const std::string& Key() const { return _key; }
    const std::vector<float>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate); }

private:
    std::string _key;
    std::vector<float> _samples;
    int _sampleRate;
};

}  // namespace engine
