#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace parlor::capturecat {

// Capture cat's synthesized cat sounds, made when first played; the same objects on every call.
struct CtcCatAudioClips {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // A soft falling "plop" in three pitches.
    static std::vector<Clip> Fall();
};

}  // namespace parlor::capturecat
