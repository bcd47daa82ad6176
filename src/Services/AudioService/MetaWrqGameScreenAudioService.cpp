/*
 * Plays a mini-game scene's music on the shared music emitter and its effects on emitters borrowed
 * from the audio service. The clips come from an asset fixed at construction, and Init fetches the
 * audio service that every play call goes through, so it must run before Activate starts the
 * music.
 */
#include "Services/AudioService/MetaWrqGameScreenAudioService.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/AudioService/AudioEmitter.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"

namespace parlor {

MetaWrqGameScreenAudioService::MetaWrqGameScreenAudioService(std::shared_ptr<const MetaWrqGameScreenAudioClipsScriptable> cfg)
    : _cfg(std::move(cfg)) {
    // Checked once here, so the play methods can read _cfg without a null test.
    if (!_cfg) throw std::invalid_argument("MetaWrqGameScreenAudioService: the clip asset is missing");
}

void MetaWrqGameScreenAudioService::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _audioService = &context.GetService<IAudioService>();
}

// Each call draws a track again, so a second start may change the music. An asset without tracks
// hands Play a null clip.
void MetaWrqGameScreenAudioService::StartBackgroundMusic() { _audioService->GetMusicEmitter().Play(_cfg->BackgroundMusic()); }

void MetaWrqGameScreenAudioService::StopBackgroundMusic() { _audioService->GetMusicEmitter().Stop(); }

void MetaWrqGameScreenAudioService::PlayWellDoneCelebrationSfx() { PlayOneShot(_cfg->WellDoneCelebrationSfx()); }
void MetaWrqGameScreenAudioService::PlayLevelEndLogoCelebrationSfx() { PlayOneShot(_cfg->LevelEndLogoCelebrationSfx()); }
void MetaWrqGameScreenAudioService::PlayGoalSwipeInSfx() { PlayOneShot(_cfg->GoalSwipeInSfx()); }
void MetaWrqGameScreenAudioService::PlayGoalSwipeOutSfx() { PlayOneShot(_cfg->GoalSwipeOutSfx()); }
void MetaWrqGameScreenAudioService::PlayLevelLoseSfx() { PlayOneShot(_cfg->LevelLoseSfx()); }
void MetaWrqGameScreenAudioService::PlayNewTutorialItemUnlockedSfx() { PlayOneShot(_cfg->NewTutorialItemUnlockedSfx()); }

// Borrowed with the loop flag on, so it does not end by itself; the emitter is returned for the
// caller to stop.
engine::Ref<PooledEmitter> MetaWrqGameScreenAudioService::PlayShineSfx() {
    engine::Ref<PooledEmitter> emitter = _audioService->GetSfxEmitter(true, false);
    emitter->Play(_cfg->ShineSfx());
    return emitter;
}

void MetaWrqGameScreenAudioService::PlayOneShot(const MetaWrqGameScreenAudioClipsScriptable::Clip& clip) {
    _audioService->GetSfxEmitter(false, false)->Play(clip);
}

}  // namespace parlor
