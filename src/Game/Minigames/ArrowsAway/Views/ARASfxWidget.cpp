/*
 * Plays the minigame's sounds through an audio service that may be absent. The level-building
 * sound keeps its emitter so that it can be stopped, while the others are handed to SfxUtils and
 * not tracked here.
 */
#include "Game/Minigames/ArrowsAway/Views/ARASfxWidget.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ArrowsAway/Views/ARAAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Utilities/SfxUtils.h"

namespace parlor::arrowsaway {

// Static, so all instances share it; -1 matches no clip index.
int ARASfxWidget::_lastPlayedIndex = -1;

void ARASfxWidget::Init(ContextBase& context) { _audioService = context.TryGetService<IAudioService>(); }

void ARASfxWidget::UseDefaultClips() {
    buildingLevelSfx = ARAAudioClips::BuildingLevel();
    arrowFailSfx = ARAAudioClips::ArrowFail();
    levelCompleteSfx = ARAAudioClips::LevelComplete();
    swooshSfxs = ARAAudioClips::Swooshes();
}

void ARASfxWidget::PlayBuildingLevelSfx() {
    if (!_audioService || !buildingLevelSfx) return;
    // Stops the previous run first, since overwriting its emitter below would leave nothing to
    // stop it with.
    StopBuildingLevelSfx();
    _buildLevelEmitter = _audioService->GetSfxEmitter(true, false);
    if (PooledEmitter* emitter = _buildLevelEmitter.Get()) emitter->Play(buildingLevelSfx);
}

void ARASfxWidget::StopBuildingLevelSfx() {
    // Forgotten at once: the pool may lend the same emitter to another sound next.
    PooledEmitter* emitter = _buildLevelEmitter.Get();
    _buildLevelEmitter = {};
    if (emitter) emitter->Stop();
}

// Tells whether an emitter is still held, not whether sound is audible: a clip that ends by itself
// does not clear the handle here.
bool ARASfxWidget::IsBuildingLevelSfxPlaying() const { return _buildLevelEmitter.Get() != nullptr; }

void ARASfxWidget::PlaySwooshSfx() {
    // An empty list has no index to pick, and the lookup below would read out of range.
    if (swooshSfxs.empty()) return;
    const int index = SfxUtils::NextNonRepeatingIndex(static_cast<int>(swooshSfxs.size()), _lastPlayedIndex);
    SfxUtils::PlayOnce(_audioService, swooshSfxs[static_cast<std::size_t>(index)]);
}

void ARASfxWidget::PlayArrowFailSfx() { SfxUtils::PlayOnce(_audioService, arrowFailSfx); }

void ARASfxWidget::PlayLevelCompleteSfx() { SfxUtils::PlayOnce(_audioService, levelCompleteSfx); }

void ARASfxWidget::Dispose() {
    VTWidget::Dispose();
    StopBuildingLevelSfx();
}

}  // namespace parlor::arrowsaway
