#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace parlor::triplematch {

// Triple match's sounds, synthesized when first played through a device; the same objects on
// every call. Select and collect come in pairs of the same pitch.
struct TRMAudioClips {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static std::vector<Clip> Select();
    static std::vector<Clip> Collect();
    static std::vector<Clip> LandOnTray();
    static std::vector<Clip> Merge();
};

}  // namespace parlor::triplematch
