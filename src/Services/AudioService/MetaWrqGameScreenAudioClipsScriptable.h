#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace parlor {

// The clips of a mini-game scene: its music tracks and its named effects.
struct MetaWrqGameScreenAudioClipsScriptable {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    std::vector<Clip> backgroundMusics;
    Clip wellDoneCelebrationSfx;
    Clip levelEndLogoCelebrationSfx;
    Clip goalSwipeInSfx;
    Clip goalSwipeOutSfx;
    Clip levelLoseSfx;
    Clip newTutorialItemUnlockedSfx;
    Clip shineSfx;

    // A track picked at random on every read; null without tracks.
    Clip BackgroundMusic() const;
    const Clip& WellDoneCelebrationSfx() const { return wellDoneCelebrationSfx; }
    const Clip& LevelEndLogoCelebrationSfx() const { return levelEndLogoCelebrationSfx; }
    const Clip& GoalSwipeInSfx() const { return goalSwipeInSfx; }
    const Clip& GoalSwipeOutSfx() const { return goalSwipeOutSfx; }
    const Clip& LevelLoseSfx() const { return levelLoseSfx; }
    const Clip& NewTutorialItemUnlockedSfx() const { return newTutorialItemUnlockedSfx; }
    const Clip& ShineSfx() const { return shineSfx; }
};

}  // namespace parlor
