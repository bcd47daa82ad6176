/*
 * Starts the main-menu music on activation and plays its effects on borrowed emitters. Init must
 * come before Activate and any effect, as it fetches the audio service they all use.
 */
#include "Services/AudioService/MetaWrqMainScreenAudioPresenter.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Services/AudioService/AudioEmitter.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"

namespace parlor {

MetaWrqMainScreenAudioPresenter::MetaWrqMainScreenAudioPresenter(std::shared_ptr<const MetaWrqMainScreenAudioClipsScriptable> cfg)
    : _cfg(std::move(cfg)) {
    if (!_cfg) throw std::invalid_argument("MetaWrqMainScreenAudioPresenter: the clip asset is missing");
}

void MetaWrqMainScreenAudioPresenter::Init(ContextBase& context) {
    ManagerBase::Init(context);
    _audioService = &context.GetService<IAudioService>();
}

void MetaWrqMainScreenAudioPresenter::Activate() { _audioService->GetMusicEmitter().Play(_cfg->BackgroundMusic()); }

// The loop keeps its emitter on loan until the caller stops it or the audio service's StopAll
// does.
engine::Ref<PooledEmitter> MetaWrqMainScreenAudioPresenter::PlayShineSfx() {
    engine::Ref<PooledEmitter> emitter = _audioService->GetSfxEmitter(true, false);
    emitter->Play(_cfg->ShineSfx());
    return emitter;
}

// The emitter is not kept, since it goes back to the pool when the clip ends.
void MetaWrqMainScreenAudioPresenter::PlayOneShot(const MetaWrqMainScreenAudioClipsScriptable::Clip& clip) {
    _audioService->GetSfxEmitter(false, false)->Play(clip);
}

}  // namespace parlor
