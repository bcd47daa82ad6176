/*
 * Counts matches and fires confetti on each multiple of the cadence.
 */
#include "Game/Minigames/TileSort/Views/Effects/TileSortMatchStreakCelebrationView.h"

#include "engine/world/ParticleEmitter.h"

namespace parlor::tilesort {

void TileSortMatchStreakCelebrationView::OnMatchResolved(bool isLastTile) {
    ++_matchStreakCounter;
    // Matches 5, 10 and 15 qualify; a last-tile match is counted but stays quiet.
    if (_matchStreakCounter % CelebrationCadence == 0 && !isLastTile) PlayCelebration();
}

void TileSortMatchStreakCelebrationView::PlayCelebration() {
    PARLOR_TEST_SEAM(++_celebrationsPlayed;)
    if (engine::ParticleEmitter* confetti = _confettiParticles.Get()) confetti->Play();
}

}  // namespace parlor::tilesort
