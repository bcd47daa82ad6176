#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace parlor::arrowsaway {

// Arrows away's sounds, synthesized when first played through a device; the same objects on
// every call.
struct ARAAudioClips {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static Clip BuildingLevel();
    static Clip ArrowFail();
    static Clip LevelComplete();
    static std::vector<Clip> Swooshes();
};

}  // namespace parlor::arrowsaway
