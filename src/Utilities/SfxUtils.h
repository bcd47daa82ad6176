#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}  // namespace engine

namespace parlor {

class IAudioService;

// Picks the variant of a sound to play now; the caller keeps the index between calls.
class SfxUtils {
public:
    // Returns `index` and moves it on to (index + 1) modulo arrayLength; with no variants it only
    // grows by one.
    static int NextRoundRobinIndex(int arrayLength, int& index);
    // Uniform over every variant except the one played last (0 with fewer than two variants), drawn
    // with the engine's shared generator; stored in lastIndex and returned.
    static int NextNonRepeatingIndex(int arrayLength, int& lastIndex);

    using Clip = std::shared_ptr<const engine::AudioClip>;
    // The clip once on a fresh, non-boosted sound emitter; nothing without a clip or a service.
    static void PlayOnce(IAudioService* audio, const Clip& clip);
    // The variant whose turn it is (NextRoundRobinIndex), once.
    static void PlayRoundRobin(IAudioService* audio, const std::vector<Clip>& clips, int& index);
};

}  // namespace parlor
