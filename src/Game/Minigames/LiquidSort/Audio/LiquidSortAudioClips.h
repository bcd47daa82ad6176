#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace parlor::liquidsort {

// Liquid sort's sounds, synthesized when first played through a device; the same objects on
// every call. A list holds a sound's variants.
struct LiquidSortAudioClips {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static std::vector<Clip> Cork();
    static std::vector<Clip> BottleUp();
    static std::vector<Clip> BottleDown();
    static std::vector<Clip> BottleFilled();
    static std::vector<Clip> PourShort();
    static std::vector<Clip> PourMid();
    static std::vector<Clip> PourLong();
    static Clip CloakRemove();
    static Clip FreezeShatter();
    static Clip NewColorReveal();
};

}  // namespace parlor::liquidsort
