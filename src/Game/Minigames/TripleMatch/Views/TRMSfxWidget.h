#pragma once

#include <memory>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"

namespace engine {
class AudioClip;
}

namespace parlor {
class IAudioService;
}

namespace parlor::triplematch {

// The level's sounds. A sound with variants never plays the same clip twice in a row; the
// collect clip is the one paired by index with the select clip played last. Each clip plays once
// on a fresh, non-boosted emitter.
class TRMSfxWidget : public VTWidget<VoidType> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    void Setup() { SetParams(std::make_shared<VoidType>()); }
    // The game's synthesized set.
    void UseDefaultClips();

    void PlaySelectItemToTray() { PlayLooped(selectSfxs, _lastPlayedSelectIndex); }
    void PlayCollectItemToTray();
    void PlayLandOnTray() { PlayLooped(landOnTraySfxs, _lastPlayedLandOnTrayIndex); }
    void PlayItemsMerged() { PlayLooped(mergeSfxs, _lastPlayedMergeIndex); }
    void PlayLooped(const std::vector<Clip>& clips, int& lastIndex);

    std::vector<Clip> selectSfxs;
    std::vector<Clip> collectSfxs;  // paired by index with selectSfxs
    std::vector<Clip> landOnTraySfxs;
    std::vector<Clip> mergeSfxs;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    void Play(const Clip& clip);

    IAudioService* _audioService = nullptr;
    int _lastPlayedSelectIndex = -1;
    int _lastPlayedLandOnTrayIndex = -1;
    int _lastPlayedMergeIndex = -1;
};

}  // namespace parlor::triplematch
