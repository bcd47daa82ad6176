#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioView.h"

#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioClips.h"
#include "Services/AudioService/IAudioService.h"
#include "Services/AudioService/PooledEmitter.h"
#include "Utilities/SfxUtils.h"

namespace parlor::columnsort {

void ColumnSortAudioView::UseDefaultClips() {
    containerCloakRemoveSfx = ColumnSortAudioClips::CloakRemove();
    newColorRevealSfx = ColumnSortAudioClips::ColorReveal();
    containerFullSfx = {ColumnSortAudioClips::ContainerFull()};
    containerSelectSfx = ColumnSortAudioClips::Select();
    donutMoveContainerSfx = ColumnSortAudioClips::PieceLand();
}

void ColumnSortAudioView::PlayClip(const Clip& clip) {
    if (!clip || !_audioService) return;
    engine::Ref<PooledEmitter> emitter = _audioService->GetSfxEmitter(false, false);
    if (PooledEmitter* e = emitter.Get()) e->Play(clip);
}

void ColumnSortAudioView::PlayNext(const std::vector<Clip>& clips, int& index) {
    if (clips.empty()) return;
    int at = SfxUtils::NextRoundRobinIndex(static_cast<int>(clips.size()), index);
    PlayClip(clips[static_cast<size_t>(at)]);
}

}  // namespace parlor::columnsort
