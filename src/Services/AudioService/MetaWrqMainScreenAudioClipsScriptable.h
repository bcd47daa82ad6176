/*
 * Holds the main-menu scene's clips as shared pointers, filled in through public fields and read
 * through const accessors. MetaWrqMainScreenAudioPresenter keeps the asset as const and reads a
 * clip at the moment it plays it.
 */
#pragma once

#include <memory>

namespace engine {
// A forward declaration is enough here, because a shared_ptr can be held and copied while its type
// is incomplete.
class AudioClip;
}

namespace parlor {

// The clips of the main-menu scene: its music and its named effects.
struct MetaWrqMainScreenAudioClipsScriptable {
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // A single track, unlike the mini-game asset's list, so every read gives the same clip.
    Clip backgroundMusic;
    Clip nextLevelRevealSfx;
    Clip hatCollectedSfx;
    Clip progressClimbSfx;
    Clip cardAppearenceSfx;
    Clip gameplayUnlockedSfx;
    Clip cardSlideDownSfx;
    // Played by the presenter's PlayButtonIncrementSfx, whose name leaves out "Level".
    Clip levelButtonIncrementSfx;
    Clip barChargeSfx;
    Clip cardCollectSfx;
    Clip magicalExplosionCardRevealSfx;
    Clip packFliesSfx;
    Clip packOpenSfx;
    Clip packSparklesSfx;
    Clip ribbonImpactSfx;
    Clip shineSfx;

    // The accessors return references into this struct, so reading a clip does not touch its
    // reference count; the reference is valid only as long as the struct lives.
    const Clip& BackgroundMusic() const { return backgroundMusic; }
    const Clip& NextLevelRevealSfx() const { return nextLevelRevealSfx; }
    const Clip& HatCollectedSfx() const { return hatCollectedSfx; }
    const Clip& ProgressClimbSfx() const { return progressClimbSfx; }
    const Clip& CardAppearenceSfx() const { return cardAppearenceSfx; }
    const Clip& GameplayUnlockedSfx() const { return gameplayUnlockedSfx; }
    const Clip& CardSlideDownSfx() const { return cardSlideDownSfx; }
    const Clip& LevelButtonIncrementSfx() const { return levelButtonIncrementSfx; }
    const Clip& BarChargeSfx() const { return barChargeSfx; }
    const Clip& CardCollectSfx() const { return cardCollectSfx; }
    const Clip& MagicalExplosionCardRevealSfx() const { return magicalExplosionCardRevealSfx; }
    const Clip& PackFliesSfx() const { return packFliesSfx; }
    const Clip& PackOpenSfx() const { return packOpenSfx; }
    const Clip& PackSparklesSfx() const { return packSparklesSfx; }
    const Clip& RibbonImpactSfx() const { return ribbonImpactSfx; }
    const Clip& ShineSfx() const { return shineSfx; }
};

}  // namespace parlor
