#pragma once

#include "engine/core/Ref.h"

namespace parlor {

class AudioEmitter;
class PooledEmitter;

// The game's one music emitter and its pool of sound-effect emitters. A borrowed emitter goes
// back by its own Stop(): by itself when a one-shot clip ends, by its holder for a loop.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    virtual AudioEmitter& GetMusicEmitter() = 0;
    // Lent from the pool with its loop flag set; a boosted one plays on the boosted mixer group
    // when the service has one.
    virtual engine::Ref<PooledEmitter> GetSfxEmitter(bool isLoop, bool isBoosted) = 0;
    // std::logic_error for an emitter that is already back in the pool.
    virtual void ReturnToPool(PooledEmitter& audioEmitter) = 0;
    // Stops every lent emitter; each goes back to the pool.
    virtual void StopAll() = 0;
};

}  // namespace parlor
