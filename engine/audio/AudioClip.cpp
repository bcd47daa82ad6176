#include "engine/audio/AudioClip.h"

#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string key, std::vector<float> samples, int sampleRate)
    : _key(std::move(key)), _samples(std::move(samples)), _sampleRate(sampleRate) {
    if (sampleRate <= 0) throw std::invalid_argument("AudioClip: sample rate must be positive");
}

}  // namespace engine
