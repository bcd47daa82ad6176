#pragma once

#include "Utilities/TestSeam.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor::tilesort {

// A burst when a match frees the tray's last slot, then quiet for `_cooldownMoves` adds.
class TileSortSuperbMomentCelebrationView : public engine::Component {
public:
    TileSortSuperbMomentCelebrationView() { _receivesUpdates = false; }

    void Configure(engine::ParticleEmitter* confetti) { _superbMomentConfetti = confetti; }
    void ResetStreak() { _cooldownRemaining = 0; }
    // `wasTrayAtLastSlot`: the tray held one cell fewer than its size just before the tile came.
    void OnMatchResolved(bool isLastTile, bool wasTrayAtLastSlot);
    // At the end of every add.
    void OnTilePlaced();
    void PlaySuperbMoment();

    int CooldownRemaining() const { return _cooldownRemaining; }
    PARLOR_TEST_SEAM(int MomentsPlayed() const { return _momentsPlayed; })

    int _cooldownMoves = 10;
    engine::Ref<engine::ParticleEmitter> _superbMomentTray;

private:
    engine::Ref<engine::ParticleEmitter> _superbMomentConfetti;
    int _cooldownRemaining = 0;
    PARLOR_TEST_SEAM(int _momentsPlayed = 0;)
};

}  // namespace parlor::tilesort
