#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace parlor::closetsort {

// Closet sort's sounds, synthesized when first played through a device; the same objects on
// every call. Sounds with several clips are played in turn.
struct ClosetSortAudioClips {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static std::vector<Clip> Click();
    static std::vector<Clip> Swap();
    static std::vector<Clip> WrongSelection();
    static std::vector<Clip> FallShelf();
    static std::vector<Clip> MoveToEmptyShelf();
    static std::vector<Clip> Match();
};

}  // namespace parlor::closetsort
