/*
 * Turns the count of matches into phases of a tray effect: each full cadence fires the blast and,
 * a moment later, the glow of the phase reached. The current phase is shared state: it names the
 * glow to stop next and tells a delayed glow whether it is still wanted.
 */
#include "Game/Minigames/TileSort/Views/Effects/TileSortTrayProgressView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/world/ParticleEmitter.h"

namespace parlor::tilesort {

std::optional<std::string> TileSortTrayProgressView::Refusal(int cadence, std::size_t phases) {
    if (cadence < 1) return "the progress cadence is " + std::to_string(cadence) + ", below 1";
    if (phases == 0) return std::string("the progress effect has no phase");
    return std::nullopt;
}

void TileSortTrayProgressView::ResetStreak() {
    _matchStreakCounter = 0;
    // A glow still waiting on its delay compares its phase with this one, so -1 makes it give up.
    _currentPhase = -1;
    if (engine::ParticleEmitter* blast = _blast.Get()) blast->Stop(true);
    for (int phase = 0; phase < static_cast<int>(_progressFxs.size()); ++phase) StopInside(phase);
}

void TileSortTrayProgressView::OnMatchResolved(bool isLastTile) {
    ++_matchStreakCounter;
    // The match is counted before this check, so the streak keeps growing while the settings are
    // refused.
    if (Refusal(_celebrationCadence, _progressFxs.size())) return;
    if (_matchStreakCounter % _celebrationCadence == 0 && !isLastTile) PlayCelebration();
}

void TileSortTrayProgressView::PlayCelebration() {
    if (Refusal(_celebrationCadence, _progressFxs.size())) return;
    // With cadence 10 and three phases, match 10 gives phase 0, 20 gives 1, 30 gives 2, and 40
    // stays at 2.
    const int phase = std::min(_matchStreakCounter / _celebrationCadence - 1, static_cast<int>(_progressFxs.size()) - 1);
    // A direct call before the first full cadence gives -1 and plays nothing.
    if (phase < 0) return;
    if (_currentPhase >= 0) StopInside(_currentPhase);
    _currentPhase = phase;
    PARLOR_TEST_SEAM(++_celebrationsPlayed;)
    const ProgressFx& fx = _progressFxs[static_cast<std::size_t>(phase)];
    // The debris colour is set before the blast plays, so this burst starts with its own phase's
    // colour.
    for (engine::Ref<engine::ParticleEmitter>& debris : _blastBlockerDebrisBases)
        if (engine::ParticleEmitter* base = debris.Get()) base->Config().startColor = fx.BlastBlockerDebrisColor;
    if (engine::ParticleEmitter* blast = _blast.Get()) blast->Play();
    engine::Ref<engine::ParticleEmitter> inside = fx.InsideTray;
    // Eight frames at 60 per second are about 0.13 seconds. The callback uses this view, so it is
    // linked to the view's game object.
    engine::Tweens::DelayedCall(BlastToInsideTrayDelayFrames / 60.0f, [this, inside, phase] {
        // A later burst or a reset took over while this one waited.
        if (_currentPhase != phase) return;
        if (engine::ParticleEmitter* glow = inside.Get()) {
            glow->GetGameObject().SetActive(true);
            glow->Play();
        }
    }).SetLink(GetGameObject());
}

void TileSortTrayProgressView::StopActiveFx() {
    if (_currentPhase >= 0) StopInside(_currentPhase);
}

void TileSortTrayProgressView::StopInside(int phase) {
    if (phase < 0 || phase >= static_cast<int>(_progressFxs.size())) return;
    if (engine::ParticleEmitter* glow = _progressFxs[static_cast<std::size_t>(phase)].InsideTray.Get()) {
        // Stopped before it is deactivated; the delayed call activates the object again before
        // playing.
        glow->Stop(true);
        glow->GetGameObject().SetActive(false);
    }
}

}  // namespace parlor::tilesort
