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

namespace parlor::columnsort {

// Column sort's sounds: each plays on a new one-shot emitter of the audio service; a sound with
// several clips takes them in turn.
class ColumnSortAudioView : public engine::Component {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    ColumnSortAudioView() { _receivesUpdates = false; }

    void SetServices(IAudioService& audioService) { _audioService = &audioService; }

    void PlayContainerCloakRemoveSfx() { PlayClip(containerCloakRemoveSfx); }
    void PlayNewColorRevealSfx() { PlayClip(newColorRevealSfx); }
    void PlayContainerFullSfx() { PlayNext(containerFullSfx, _containerFullIndex); }
    void PlayContainerSelectSfx() { PlayNext(containerSelectSfx, _containerSelectIndex); }
    void PlayDonutMoveContainerSfx() { PlayNext(donutMoveContainerSfx, _donutMoveContainerIndex); }

    // The game's synthesized set.
    void UseDefaultClips();

    Clip containerCloakRemoveSfx;
    Clip newColorRevealSfx;
    std::vector<Clip> containerFullSfx;
    std::vector<Clip> containerSelectSfx;
    std::vector<Clip> donutMoveContainerSfx;

private:
    void PlayClip(const Clip& clip);
    void PlayNext(const std::vector<Clip>& clips, int& index);

    IAudioService* _audioService = nullptr;
    // Run on for the whole scene.
    int _containerFullIndex = 0;
    int _containerSelectIndex = 0;
    int _donutMoveContainerIndex = 0;
};

}  // namespace parlor::columnsort
