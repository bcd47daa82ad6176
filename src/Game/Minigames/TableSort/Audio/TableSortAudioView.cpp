/*
 * Picks the clips for table sort's sounds and plays them through SfxUtils on the audio service set
 * by SetServices.
 */
#include "Game/Minigames/TableSort/Audio/TableSortAudioView.h"

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioClips.h"
#include "Services/AudioService/IAudioService.h"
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
    // Tray clear holds a single clip, so it takes the first of the swap list, which must not be
    // empty.
    trayClearSfx = Clips::Swap().front();
}

void TableSortAudioView::PlayTrayClearSfx() {
    if (trayClearSfx) Play(trayClearSfx);
}

// The index comes in by reference, so each sound keeps its own turn between calls.
void TableSortAudioView::PlayNext(const std::vector<Clip>& clips, int& index) { SfxUtils::PlayRoundRobin(_audioService, clips, index); }

void TableSortAudioView::Play(const Clip& clip) { SfxUtils::PlayOnce(_audioService, clip); }

}  // namespace parlor::tablesort
