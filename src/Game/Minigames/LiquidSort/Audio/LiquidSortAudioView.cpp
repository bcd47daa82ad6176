/*
 * Chooses which clip a request plays and hands it to the shared one-shot helper with the audio
 * service. The clip fields can be filled from outside or by UseDefaultClips.
 */
#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioView.h"

#include "Game/Minigames/LiquidSort/Audio/LiquidSortAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Utilities/SfxUtils.h"

namespace parlor::liquidsort {

// Overwrites every clip field, including clips assigned earlier.
void LiquidSortAudioView::UseDefaultClips() {
    containerCloakRemoveSfx = LiquidSortAudioClips::CloakRemove();
    freezeShatterSfx = LiquidSortAudioClips::FreezeShatter();
    newColorRevealSfx = LiquidSortAudioClips::NewColorReveal();
    corkSfxs = LiquidSortAudioClips::Cork();
    bottleUpSfxs = LiquidSortAudioClips::BottleUp();
    bottleDownSfxs = LiquidSortAudioClips::BottleDown();
    bottleFilledSfxs = LiquidSortAudioClips::BottleFilled();
    pourShortSfxs = LiquidSortAudioClips::PourShort();
    pourMidSfxs = LiquidSortAudioClips::PourMid();
    pourLongSfxs = LiquidSortAudioClips::PourLong();
}

void LiquidSortAudioView::PlayPourSfx(int unitsPoured) {
    if (unitsPoured < 1) return;
    // Each pour length has its own last index, so a short pour between two long ones doesn't
    // affect the choice of the long ones.
    if (unitsPoured == 1) PlayRandomSfx(pourShortSfxs, _lastPourShortIndex);
    else if (unitsPoured == 2) PlayRandomSfx(pourMidSfxs, _lastPourMidIndex);
    else PlayRandomSfx(pourLongSfxs, _lastPourLongIndex);
}

void LiquidSortAudioView::PlaySfx(const Clip& clip) { SfxUtils::PlayOnce(_audioService, clip); }

void LiquidSortAudioView::PlayRandomSfx(const std::vector<Clip>& clips, int& lastIndex) {
    // An empty list has no valid index, so it leaves before one is picked.
    if (clips.empty()) return;
    const int index = SfxUtils::NextNonRepeatingIndex(static_cast<int>(clips.size()), lastIndex);
    PlaySfx(clips[static_cast<size_t>(index)]);
}

}  // namespace parlor::liquidsort
