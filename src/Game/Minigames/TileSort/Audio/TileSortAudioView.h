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

namespace parlor::tilesort {

// Tile sort's sounds: lists taken in turn, single clips; each plays on a new one-shot,
// non-boosted emitter of the audio service. An empty list or an unset clip plays nothing.
class TileSortAudioView : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    TileSortAudioView() { _receivesUpdates = false; }

    void SetServices(IAudioService& audioService) { _audioService = &audioService; }
    // The game's synthesized set.
    void UseDefaultClips();

    void PlayMoveSfx() { PlayNext(moveSfx, _moveIndex); }
    void PlayShakeWrongSfx() { PlayNext(shakeWrongSfx, _shakeIndex); }
    void PlayMatchSfx(bool isFinalMatch) {
        if (isFinalMatch) Play(finalMatchSfx);
        else PlayNext(matchSfx, _matchIndex);
    }
    void PlayFinalMatchSfx() { Play(finalMatchSfx); }
    void PlayTrayClearSfx() { Play(trayClearSfx); }
    void PlayTileJumpSfx() { Play(tileJumpSfx); }
    void PlayLostGameSfx() { Play(lostGameSfx); }

    std::vector<Clip> moveSfx;
    std::vector<Clip> shakeWrongSfx;
    std::vector<Clip> matchSfx;
    Clip finalMatchSfx;
    Clip trayClearSfx;
    Clip tileJumpSfx;
    Clip lostGameSfx;

private:
    void PlayNext(const std::vector<Clip>& clips, int& index);
    void Play(const Clip& clip);

    IAudioService* _audioService = nullptr;
    int _moveIndex = 0;
    int _shakeIndex = 0;
    int _matchIndex = 0;
};

}  // namespace parlor::tilesort
