/*
 * Fills the sound lists with the synthesized clips and plays the next clip of a given list.
 * SetServices has to come first for anything to be heard.
 */
#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioView.h"

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Utilities/SfxUtils.h"

namespace parlor::closetsort {

// Replaces whatever clips the lists held, but leaves the turn counters where they were.
void ClosetSortAudioView::UseDefaultClips() {
    cookieClickSfx = ClosetSortAudioClips::Click();
    cookieSwapSfx = ClosetSortAudioClips::Swap();
    cookieWrongSelectionSfx = ClosetSortAudioClips::WrongSelection();
    cookieFallShelfSfx = ClosetSortAudioClips::FallShelf();
    cookieMoveToEmptyShelfSfx = ClosetSortAudioClips::MoveToEmptyShelf();
    cookieMatchSfx = ClosetSortAudioClips::Match();
}

// The index is the caller's own counter, taken by reference so that each sound keeps its own turn.
void ClosetSortAudioView::PlayNext(const std::vector<Clip>& clips, int& index) {
    // Without the service the turn does not move on.
    if (_audioService) SfxUtils::PlayRoundRobin(_audioService, clips, index);
}

}  // namespace parlor::closetsort
