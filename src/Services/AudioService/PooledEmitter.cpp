/*
 * Ends a pooled sound's use: group restored, sound stopped, emitter handed back, in that order.
 */
#include "Services/AudioService/PooledEmitter.h"

#include "Services/AudioService/IAudioService.h"
#include "engine/audio/AudioSource.h"

namespace parlor {

void PooledEmitter::Stop() {
    if (_defaultGroup) SetOutputGroup(*_defaultGroup);
    AudioEmitter::Stop();
    // Without an audio service the emitter stops but is not returned.
    if (IAudioService* service = AudioService()) service->ReturnToPool(*this);
}

void PooledEmitter::SetLoop(bool isLoop) {
    if (engine::AudioSource* source = Source()) source->SetLoop(isLoop);
}

void PooledEmitter::CacheDefaultGroup() {
    // Without a source, the group remembered earlier stays.
    if (Source()) _defaultGroup = GetOutputGroup();
}

}  // namespace parlor
