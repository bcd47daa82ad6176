#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace parlor {

class PooledEmitter;

// The app-wide interface sounds and the ducking of the music. Every sound here plays on a
// non-boosted emitter; a one-shot goes back to the pool by itself, a loop when its holder stops it.
class IGlobalAudio {
public:
    virtual ~IGlobalAudio() = default;

    virtual void PlayButtonClickSfx() = 0;
    virtual engine::Ref<PooledEmitter> PlayGlowSfx() = 0;
    virtual void PlayCoinsCountUpSfx() = 0;
    // The deposit clips in turn: 0, 1, ..., last, 0, ...
    virtual void PlayCoinDepositSfx() = 0;
    virtual void PlayClaimStarsSfx() = 0;
    virtual void PlayDoublingRewardsSfx() = 0;
    virtual engine::Ref<PooledEmitter> PlaySfx(std::shared_ptr<const engine::AudioClip> sfx, bool isLoop) = 0;
    // The music to volume 0 or 1 over 0.1 s.
    virtual void DuckBackgroundMusicVolume() = 0;
    virtual void RaiseBackgroundMusicVolume() = 0;
};

}  // namespace parlor
