/*
 * Bursts on a narrow escape, held back by a cooldown counted in placed tiles.
 */
#include "Game/Minigames/TileSort/Views/Effects/TileSortSuperbMomentCelebrationView.h"

#include "engine/world/ParticleEmitter.h"

namespace parlor::tilesort {

void TileSortSuperbMomentCelebrationView::OnMatchResolved(bool isLastTile, bool wasTrayAtLastSlot) {
    if (!wasTrayAtLastSlot || isLastTile || _cooldownRemaining > 0) return;
    PlaySuperbMoment();
    // With 10, the burst's own add takes one off at its end, so the next nine adds stay quiet.
    _cooldownRemaining = _cooldownMoves;
}

void TileSortSuperbMomentCelebrationView::OnTilePlaced() {
    if (_cooldownRemaining > 0) --_cooldownRemaining;
}

void TileSortSuperbMomentCelebrationView::PlaySuperbMoment() {
    PARLOR_TEST_SEAM(++_momentsPlayed;)
    if (engine::ParticleEmitter* tray = _superbMomentTray.Get()) tray->Play();
    if (engine::ParticleEmitter* confetti = _superbMomentConfetti.Get()) confetti->Play();
}

}  // namespace parlor::tilesort
