/*
 * Fills the view's clips from a ready-made set and hands playback to the shared sound helpers.
 * Listed clips go round robin with an index kept per list, so a move does not disturb the turn of
 * the matches.
 */
#include "Game/Minigames/TileSort/Audio/TileSortAudioView.h"

#include "Game/Minigames/ClosetSort/Audio/ClosetSortAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Utilities/SfxUtils.h"

namespace parlor::tilesort {

void TileSortAudioView::UseDefaultClips() {
    // The tray games share the older board's synthesized set.
    using Clips = closetsort::ClosetSortAudioClips;
    moveSfx = Clips::Click();
    shakeWrongSfx = Clips::WrongSelection();
    matchSfx = Clips::Match();
    // front() takes the first clip of a list and needs that list to hold at least one.
    finalMatchSfx = Clips::MoveToEmptyShelf().front();
    trayClearSfx = Clips::Swap().front();
    tileJumpSfx = Clips::FallShelf().front();
    lostGameSfx = Clips::WrongSelection().front();
}

void TileSortAudioView::PlayNext(const std::vector<Clip>& clips, int& index) { SfxUtils::PlayRoundRobin(_audioService, clips, index); }

void TileSortAudioView::Play(const Clip& clip) { SfxUtils::PlayOnce(_audioService, clip); }

}  // namespace parlor::tilesort
