#pragma once

#include <memory>

#include "Game/Core/ManagerBase.h"
#include "Services/AudioService/MetaWrqGameScreenAudioClipsScriptable.h"
#include "engine/core/Ref.h"

namespace parlor {

class IAudioService;
class PooledEmitter;

// A mini-game scene's music and named effects: activation starts one of its tracks at random on
// the shared music emitter; each effect plays on a pooled, non-boosted emitter.
class MetaWrqGameScreenAudioService : public ManagerBase {
public:
    explicit MetaWrqGameScreenAudioService(std::shared_ptr<const MetaWrqGameScreenAudioClipsScriptable> cfg);

    void Init(ContextBase& context) override;
    void Activate() override { StartBackgroundMusic(); }

    void StartBackgroundMusic();
    void StopBackgroundMusic();
    void PlayWellDoneCelebrationSfx();
    void PlayLevelEndLogoCelebrationSfx();
    void PlayGoalSwipeInSfx();
    void PlayGoalSwipeOutSfx();
    void PlayLevelLoseSfx();
    void PlayNewTutorialItemUnlockedSfx();
    // A loop that the caller stops.
    engine::Ref<PooledEmitter> PlayShineSfx();

private:
    void PlayOneShot(const MetaWrqGameScreenAudioClipsScriptable::Clip& clip);

    std::shared_ptr<const MetaWrqGameScreenAudioClipsScriptable> _cfg;
    IAudioService* _audioService = nullptr;
};

}  // namespace parlor
