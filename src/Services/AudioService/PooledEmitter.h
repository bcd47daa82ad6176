#pragma once

#include <optional>

#include "Services/AudioService/AudioEmitter.h"

namespace parlor {

// An emitter lent from the audio service's pool. Stop() restores the output group it had when it
// was taken, stops the sound and gives the emitter back.
class PooledEmitter : public AudioEmitter {
public:
    void Stop() override;
    void SetLoop(bool isLoop);
    // Remembers the source's current output group for the next Stop().
    void CacheDefaultGroup();

protected:
    // Pooled sounds are one-shots or loops that their holder stops: a pause changes nothing.
    void OnApplicationPause(bool) override {}

private:
    std::optional<engine::AudioGroup> _defaultGroup;
};

}  // namespace parlor
