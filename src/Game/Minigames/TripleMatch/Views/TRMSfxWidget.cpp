/*
 * Picks and plays the level's sound effects. Select, landing and merge sounds each keep their own
 * last index, and the collect sound reads the select one to find its partner clip.
 */
#include "Game/Minigames/TripleMatch/Views/TRMSfxWidget.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TripleMatch/Views/TRMAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Utilities/SfxUtils.h"

namespace parlor::triplematch {

void TRMSfxWidget::Init(ContextBase& context) { _audioService = context.TryGetService<IAudioService>(); }

void TRMSfxWidget::UseDefaultClips() {
    // The select and collect sets must list their variants in the same order, as they are paired
    // by index alone.
    selectSfxs = TRMAudioClips::Select();
    collectSfxs = TRMAudioClips::Collect();
    landOnTraySfxs = TRMAudioClips::LandOnTray();
    mergeSfxs = TRMAudioClips::Merge();
}

void TRMSfxWidget::PlayCollectItemToTray() {
    // Before any select, or past the end of a shorter list, the first collect clip stands in.
    const int index = _lastPlayedSelectIndex;
    // The index is -1 until a select sound has played. After select clip 2, collect clip 2 plays;
    // with no collect clips at all nothing does.
    if (index >= 0 && index < static_cast<int>(collectSfxs.size())) Play(collectSfxs[static_cast<size_t>(index)]);
    else if (!collectSfxs.empty()) Play(collectSfxs.front());
}

void TRMSfxWidget::PlayLooped(const std::vector<Clip>& clips, int& lastIndex) {
    if (clips.empty()) return;
    // Nothing else here writes lastIndex, so the helper has to update it through the reference.
    // The check above keeps it from choosing among zero clips.
    const int index = SfxUtils::NextNonRepeatingIndex(static_cast<int>(clips.size()), lastIndex);
    Play(clips[static_cast<size_t>(index)]);
}

void TRMSfxWidget::Play(const Clip& clip) { SfxUtils::PlayOnce(_audioService, clip); }

}  // namespace parlor::triplematch
