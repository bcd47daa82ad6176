#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioView.h"

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Utilities/SfxUtils.h"

namespace parlor::closetsort {

void ClosetSortAudioView::UseDefaultClips() {
    cookieClickSfx = ClosetSortAudioClips::Click();
    cookieSwapSfx = ClosetSortAudioClips::Swap();
    cookieWrongSelectionSfx = ClosetSortAudioClips::WrongSelection();
    cookieFallShelfSfx = ClosetSortAudioClips::FallShelf();
    cookieMoveToEmptyShelfSfx = ClosetSortAudioClips::MoveToEmptyShelf();
    cookieMatchSfx = ClosetSortAudioClips::Match();
}

void ClosetSortAudioView::PlayNext(const std::vector<Clip>& clips, int& index) {
    if (clips.empty() || !_audioService) return;
    const int at = SfxUtils::NextRoundRobinIndex(static_cast<int>(clips.size()), index);
    const Clip& clip = clips[static_cast<std::size_t>(at)];
    if (!clip) return;
    engine::Ref<PooledEmitter> emitter = _audioService->GetSfxEmitter(false, false);
    if (PooledEmitter* e = emitter.Get()) e->Play(clip);
}

}  // namespace parlor::closetsort
