#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Utilities/TestSeam.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleEmitter;
}

namespace parlor::tilesort {

// Grows with the level's matches: every `cadence` matches a burst, then the next phase's glow
// inside the tray, the last phase repeating once reached.
class TileSortTrayProgressView : public engine::Component {
public:
    static constexpr int BlastToInsideTrayDelayFrames = 8;

    struct ProgressFx {
        engine::Ref<engine::ParticleEmitter> InsideTray;
        engine::Color BlastBlockerDebrisColor = engine::Color::White();
    };

    TileSortTrayProgressView() { _receivesUpdates = false; }

    // Why a cadence and phase count cannot drive the effect; none when they can.
    static std::optional<std::string> Refusal(int cadence, std::size_t phases);
    // Refused values leave the effect silent rather than dividing by 0 or reading no phase.
    void SetCelebrationCadence(int cadence) { _celebrationCadence = cadence; }
    int CelebrationCadence() const { return _celebrationCadence; }
    void ResetStreak();
    void OnMatchResolved(bool isLastTile);
    void PlayCelebration();
    void StopActiveFx();

    int MatchStreak() const { return _matchStreakCounter; }
    int CurrentPhase() const { return _currentPhase; }
    PARLOR_TEST_SEAM(int CelebrationsPlayed() const { return _celebrationsPlayed; })

    engine::Ref<engine::ParticleEmitter> _blast;
    std::vector<engine::Ref<engine::ParticleEmitter>> _blastBlockerDebrisBases;
    std::vector<ProgressFx> _progressFxs;

private:
    void StopInside(int phase);

    int _celebrationCadence = 10;
    int _matchStreakCounter = 0;
    int _currentPhase = -1;
    PARLOR_TEST_SEAM(int _celebrationsPlayed = 0;)
};

}  // namespace parlor::tilesort
