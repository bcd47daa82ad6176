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

namespace parlor::closetsort {

// Closet sort's sounds: one clip list per sound, each taken in turn; a clip plays on a new
// one-shot, non-boosted emitter of the audio service. An empty list plays nothing.
class ClosetSortAudioView : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    ClosetSortAudioView() { _receivesUpdates = false; }

    void SetServices(IAudioService& audioService) { _audioService = &audioService; }
    // The game's synthesized set.
    void UseDefaultClips();

    void PlayCookieClickSfx() { PlayNext(cookieClickSfx, _clickIndex); }
    void PlayCookieSwapSfx() { PlayNext(cookieSwapSfx, _swapIndex); }
    void PlayCookieWrongSelectionSfx() { PlayNext(cookieWrongSelectionSfx, _wrongSelectionIndex); }
    void PlayCookieFallShelfSfx() { PlayNext(cookieFallShelfSfx, _fallShelfIndex); }
    void PlayCookieMoveToEmptyShelfSfx() { PlayNext(cookieMoveToEmptyShelfSfx, _moveToEmptyShelfIndex); }
    void PlayCookieMatchSfx() { PlayNext(cookieMatchSfx, _matchIndex); }

    std::vector<Clip> cookieClickSfx;
    std::vector<Clip> cookieSwapSfx;
    std::vector<Clip> cookieWrongSelectionSfx;
    std::vector<Clip> cookieFallShelfSfx;
    std::vector<Clip> cookieMoveToEmptyShelfSfx;
    std::vector<Clip> cookieMatchSfx;

private:
    void PlayNext(const std::vector<Clip>& clips, int& index);

    IAudioService* _audioService = nullptr;
    int _clickIndex = 0;
    int _swapIndex = 0;
    int _wrongSelectionIndex = 0;
    int _fallShelfIndex = 0;
    int _moveToEmptyShelfIndex = 0;
    int _matchIndex = 0;
};

}  // namespace parlor::closetsort
