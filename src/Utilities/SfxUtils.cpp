/*
 * Chooses which variant of a sound comes next and plays clips on emitters borrowed from the audio
 * service. The selection state lives in the caller's index.
 */
#include "Utilities/SfxUtils.h"

#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "engine/core/Random.h"

namespace parlor {

void SfxUtils::PlayOnce(IAudioService* audio, const Clip& clip) {
    if (!clip || !audio) return;
    engine::Ref<PooledEmitter> emitter = audio->GetSfxEmitter(false, false);
    if (PooledEmitter* e = emitter.Get()) e->Play(clip);
}

void SfxUtils::PlayRoundRobin(IAudioService* audio, const std::vector<Clip>& clips, int& index) {
    if (clips.empty()) return;
    // The index is advanced before PlayOnce checks its arguments, so a turn passes even when
    // nothing can be played.
    PlayOnce(audio, clips[static_cast<std::size_t>(NextRoundRobinIndex(static_cast<int>(clips.size()), index))]);
}

int SfxUtils::NextRoundRobinIndex(int arrayLength, int& index) {
    int current = index;
    index = arrayLength == 0 ? index + 1 : (current + 1) % arrayLength;
    return current;
}

int SfxUtils::NextNonRepeatingIndex(int arrayLength, int& lastIndex) {
    if (arrayLength < 2) {
        lastIndex = 0;
        return 0;
    }
    // Draw among length - 1 slots and skip over the last one played.
    int r = engine::Random::Range(0, arrayLength - 1);
    // With 4 variants and 1 played last, draws 0, 1, 2 become 0, 2, 3.
    int result = r >= lastIndex ? r + 1 : r;
    lastIndex = result;
    return result;
}

}  // namespace parlor
