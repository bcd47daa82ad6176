/*
 * Plays shared interface sounds by borrowing an emitter from the audio service for each sound, and
 * fades the music through the shared music emitter. Init must run before any sound or fade, since
 * both go through _audioService.
 */
#include "Services/AudioService/GlobalAudioService.h"

#include "Contexts/ContextBase.h"
#include "Services/AudioService/AudioEmitter.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Utilities/SfxUtils.h"

namespace parlor {

void GlobalAudioService::Init(ContextBase& context) { _audioService = &context.GetService<IAudioService>(); }

void GlobalAudioService::PlayCoinDepositSfx() {
    // With no clips there is nothing to pick; the round-robin index would point past the end.
    if (_clips.coinDepositSfx.empty()) return;
    int length = static_cast<int>(_clips.coinDepositSfx.size());
    // With three clips the index runs 0, 1, 2 and then 0 again; _coinDepositSfxIndex carries the
    // turn from one call to the next.
    int index = SfxUtils::NextRoundRobinIndex(length, _coinDepositSfxIndex);
    PlayOneShot(_clips.coinDepositSfx[static_cast<size_t>(index)]);
}

// The returned emitter matters for a loop, whose holder has to stop it.
engine::Ref<PooledEmitter> GlobalAudioService::PlaySfx(Clip sfx, bool isLoop) {
    engine::Ref<PooledEmitter> emitter = _audioService->GetSfxEmitter(isLoop, false);
    emitter->Play(std::move(sfx));
    return emitter;
}

void GlobalAudioService::DuckBackgroundMusicVolume() { _audioService->GetMusicEmitter().DuckVolume(MusicFadeSeconds); }

void GlobalAudioService::RaiseBackgroundMusicVolume() { _audioService->GetMusicEmitter().RaiseVolume(MusicFadeSeconds); }

}  // namespace parlor
