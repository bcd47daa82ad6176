#include "Game/Minigames/TileSort/Audio/TileSortAudioView.h"

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Utilities/SfxUtils.h"

namespace parlor::tilesort {

void TileSortAudioView::UseDefaultClips() {
    // The tray games share the older board's synthesized set.
    using Clips = closetsort::ClosetSortAudioClips;
    moveSfx = Clips::Click();
    shakeWrongSfx = Clips::WrongSelection();
    matchSfx = Clips::Match();
    finalMatchSfx = Clips::MoveToEmptyShelf().front();
    trayClearSfx = Clips::Swap().front();
    tileJumpSfx = Clips::FallShelf().front();
    lostGameSfx = Clips::WrongSelection().front();
}

void TileSortAudioView::PlayNext(const std::vector<Clip>& clips, int& index) {
    if (clips.empty()) return;
    const int at = SfxUtils::NextRoundRobinIndex(static_cast<int>(clips.size()), index);
    Play(clips[static_cast<std::size_t>(at)]);
}

void TileSortAudioView::Play(const Clip& clip) {
    if (!clip || !_audioService) return;
    engine::Ref<PooledEmitter> emitter = _audioService->GetSfxEmitter(false, false);
    if (PooledEmitter* e = emitter.Get()) e->Play(clip);
}

}  // namespace parlor::tilesort
