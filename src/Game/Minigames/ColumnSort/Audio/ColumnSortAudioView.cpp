/*
 * Fills the view's clip slots with the synthesized set and plays them through the audio service
 * given by SetServices.
 */
#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioView.h"

#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Utilities/SfxUtils.h"

namespace parlor::columnsort {

void ColumnSortAudioView::UseDefaultClips() {
    containerCloakRemoveSfx = ColumnSortAudioClips::CloakRemove();
    newColorRevealSfx = ColumnSortAudioClips::ColorReveal();
    // A list of one, so this sound goes through the same turn-taking as the others.
    containerFullSfx = {ColumnSortAudioClips::ContainerFull()};
    containerSelectSfx = ColumnSortAudioClips::Select();
    donutMoveContainerSfx = ColumnSortAudioClips::PieceLand();
}

void ColumnSortAudioView::PlayClip(const Clip& clip) { SfxUtils::PlayOnce(_audioService, clip); }

// The index is the caller's own counter, passed by reference so that each sound keeps its own
// place in its list.
void ColumnSortAudioView::PlayNext(const std::vector<Clip>& clips, int& index) { SfxUtils::PlayRoundRobin(_audioService, clips, index); }

}  // namespace parlor::columnsort
