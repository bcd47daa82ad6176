#include "Game/Minigames/TableSort/Audio/TableSortAudioView.h"

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Utilities/SfxUtils.h"

namespace parlor::tablesort {

void TableSortAudioView::UseDefaultClips() {
    // The bakery's synthesized set is shared with closet sort.
    using Clips = closetsort::ClosetSortAudioClips;
    moveSfx = Clips::Click();
    matchSfx = Clips::Match();
    boxExplosionSfx = Clips::FallShelf();
    dispenserSfx = Clips::MoveToEmptyShelf();
    shakeWrongSfx = Clips::WrongSelection();
    trayClearSfx = Clips::Swap().front();
}

void TableSortAudioView::PlayTrayClearSfx() {
    if (trayClearSfx) Play(trayClearSfx);
}

void TableSortAudioView::PlayNext(const std::vector<Clip>& clips, int& index) {
    if (clips.empty()) return;
    const int at = SfxUtils::NextRoundRobinIndex(static_cast<int>(clips.size()), index);
    Play(clips[static_cast<std::size_t>(at)]);
}

void TableSortAudioView::Play(const Clip& clip) {
    if (!clip || !_audioService) return;
    engine::Ref<PooledEmitter> emitter = _audioService->GetSfxEmitter(false, false);
    if (PooledEmitter* e = emitter.Get()) e->Play(clip);
}

}  // namespace parlor::tablesort
