#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace parlor::columnsort {

// Column sort's sounds, synthesized when first played through a device; the same objects on
// every call.
struct ColumnSortAudioClips {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static Clip CloakRemove();
    static Clip ColorReveal();
    static Clip ContainerFull();
    // Three pitches, taken in turn.
    static std::vector<Clip> Select();
    static std::vector<Clip> PieceLand();
};

}  // namespace parlor::columnsort
