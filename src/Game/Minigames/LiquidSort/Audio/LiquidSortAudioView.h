#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace parlor {
class IAudioService;
}

namespace parlor::liquidsort {

// Liquid sort's sounds: each plays on a new one-shot, non-boosted emitter of the audio service. A
// sound with variants picks one at random, never the one it played last; a missing clip or an
// empty list plays nothing.
class LiquidSortAudioView : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    LiquidSortAudioView() { _receivesUpdates = false; }

    void SetServices(IAudioService& audioService) { _audioService = &audioService; }
    // The game's synthesized set.
    void UseDefaultClips();

    void PlayBottleUpSfx() { PlayRandomSfx(bottleUpSfxs, _lastBottleUpIndex); }
    void PlayBottleDownSfx() { PlayRandomSfx(bottleDownSfxs, _lastBottleDownIndex); }
    // None below 1 unit, then short, mid and, from 3 units, long.
    void PlayPourSfx(int unitsPoured);
    void PlayBottleFilledSfx() { PlayRandomSfx(bottleFilledSfxs, _lastBottleFilledIndex); }
    void PlayCorkSfx() { PlayRandomSfx(corkSfxs, _lastCorkIndex); }
    void PlayContainerCloakRemoveSfx() { PlaySfx(containerCloakRemoveSfx); }
    void PlayFreezeShatterSfx() { PlaySfx(freezeShatterSfx); }
    void PlayNewColorRevealSfx() { PlaySfx(newColorRevealSfx); }

    Clip containerCloakRemoveSfx;
    Clip freezeShatterSfx;
    Clip newColorRevealSfx;
    std::vector<Clip> corkSfxs;
    std::vector<Clip> bottleUpSfxs;
    std::vector<Clip> bottleDownSfxs;
    std::vector<Clip> bottleFilledSfxs;
    std::vector<Clip> pourShortSfxs;
    std::vector<Clip> pourMidSfxs;
    std::vector<Clip> pourLongSfxs;

private:
    void PlaySfx(const Clip& clip);
    void PlayRandomSfx(const std::vector<Clip>& clips, int& lastIndex);

    IAudioService* _audioService = nullptr;
    int _lastCorkIndex = -1;
    int _lastBottleUpIndex = -1;
    int _lastBottleDownIndex = -1;
    int _lastBottleFilledIndex = -1;
    int _lastPourLongIndex = -1;
    int _lastPourMidIndex = -1;
    int _lastPourShortIndex = -1;
};

}  // namespace parlor::liquidsort
