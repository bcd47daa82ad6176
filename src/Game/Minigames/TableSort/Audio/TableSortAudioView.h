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

namespace parlor::tablesort {

// Table sort's sounds: one clip list per sound, taken in turn (play the clip at the list's index,
// then move the index on, wrapping); each plays on a one-shot, non-boosted emitter of the audio
// service. An empty list plays nothing.
class TableSortAudioView : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    TableSortAudioView() { _receivesUpdates = false; }

    void SetServices(IAudioService& audioService) { _audioService = &audioService; }
    // The game's synthesized set.
    void UseDefaultClips();

    void PlayMoveSfx() { PlayNext(moveSfx, _currentMoveSfxIndex); }
    void PlayMatchSfx() { PlayNext(matchSfx, _currentMatchSfxIndex); }
    void PlayBoxExplosionSfx() { PlayNext(boxExplosionSfx, _currentBoxExplosionSfxIndex); }
    void PlayDispenserSfx() { PlayNext(dispenserSfx, _currentDispenserSfxIndex); }
    void PlayShakeWrongSfx() { PlayNext(shakeWrongSfx, _currentShakeWrongSfxIndex); }
    void PlayTrayClearSfx();

    std::vector<Clip> moveSfx;
    std::vector<Clip> matchSfx;
    std::vector<Clip> boxExplosionSfx;
    std::vector<Clip> dispenserSfx;
    std::vector<Clip> shakeWrongSfx;
    Clip trayClearSfx;

private:
    void PlayNext(const std::vector<Clip>& clips, int& index);
    void Play(const Clip& clip);

    IAudioService* _audioService = nullptr;
    int _currentMoveSfxIndex = 0;
    int _currentMatchSfxIndex = 0;
    int _currentBoxExplosionSfxIndex = 0;
    int _currentDispenserSfxIndex = 0;
    int _currentShakeWrongSfxIndex = 0;
};

}  // namespace parlor::tablesort
