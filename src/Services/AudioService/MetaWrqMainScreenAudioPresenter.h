#pragma once

#include <memory>

#include "Game/Core/ManagerBase.h"
#include "Services/AudioService/MetaWrqMainScreenAudioClipsScriptable.h"
#include "engine/core/Ref.h"

namespace parlor {

class IAudioService;
class PooledEmitter;

// The main menu's music and named effects: activation plays its music on the shared music
// emitter (not restarted when it already plays there); each effect plays on a pooled,
// non-boosted emitter.
class MetaWrqMainScreenAudioPresenter : public ManagerBase {
public:
    explicit MetaWrqMainScreenAudioPresenter(std::shared_ptr<const MetaWrqMainScreenAudioClipsScriptable> cfg);

    void Init(ContextBase& context) override;
    void Activate() override;

    void PlayButtonIncrementSfx() { PlayOneShot(_cfg->LevelButtonIncrementSfx()); }
    void PlayProgressClimbSfx() { PlayOneShot(_cfg->ProgressClimbSfx()); }
    void PlayNextLevelRevealSfx() { PlayOneShot(_cfg->NextLevelRevealSfx()); }
    void PlayHatCollectedSfx() { PlayOneShot(_cfg->HatCollectedSfx()); }
    void PlayCardAppearenceSfx() { PlayOneShot(_cfg->CardAppearenceSfx()); }
    void PlayGameplayUnlockedSfx() { PlayOneShot(_cfg->GameplayUnlockedSfx()); }
    void PlayCardSlideDownSfx() { PlayOneShot(_cfg->CardSlideDownSfx()); }
    void PlayBarChargeSfx() { PlayOneShot(_cfg->BarChargeSfx()); }
    void PlayCardCollectSfx() { PlayOneShot(_cfg->CardCollectSfx()); }
    void PlayMagicalExplosionCardRevealSfx() { PlayOneShot(_cfg->MagicalExplosionCardRevealSfx()); }
    void PlayPackFliesSfx() { PlayOneShot(_cfg->PackFliesSfx()); }
    void PlayPackOpenSfx() { PlayOneShot(_cfg->PackOpenSfx()); }
    void PlayPackSparklesSfx() { PlayOneShot(_cfg->PackSparklesSfx()); }
    void PlayRibbonImpactSfx() { PlayOneShot(_cfg->RibbonImpactSfx()); }
    // A loop that the caller stops.
    engine::Ref<PooledEmitter> PlayShineSfx();

private:
    void PlayOneShot(const MetaWrqMainScreenAudioClipsScriptable::Clip& clip);

    std::shared_ptr<const MetaWrqMainScreenAudioClipsScriptable> _cfg;
    IAudioService* _audioService = nullptr;
};

}  // namespace parlor
