#pragma once

#include "Utilities/TestSeam.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor::tilesort {

// Confetti every fifth match of a level, except for the match of its last tile.
class TileSortMatchStreakCelebrationView : public engine::Component {
public:
    static constexpr int CelebrationCadence = 5;

    TileSortMatchStreakCelebrationView() { _receivesUpdates = false; }

    void ResetStreak() { _matchStreakCounter = 0; }
    void OnMatchResolved(bool isLastTile);
    void PlayCelebration();
    PARLOR_TEST_SEAM(int CelebrationsPlayed() const { return _celebrationsPlayed; })

    engine::Ref<engine::ParticleEmitter> _confettiParticles;

private:
    int _matchStreakCounter = 0;
    PARLOR_TEST_SEAM(int _celebrationsPlayed = 0;)
};

}  // namespace parlor::tilesort
