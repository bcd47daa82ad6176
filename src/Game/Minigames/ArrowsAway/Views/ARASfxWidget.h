#pragma once

#include <memory>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace parlor {
class IAudioService;
class PooledEmitter;
}  // namespace parlor

namespace parlor::arrowsaway {

// The level's sounds, each on an emitter lent by the audio service so that they overlap: the
// looped build-up while the level is drawn, a swoosh a tap (never the same variant twice in a
// row, across levels), the blocked arrow's thud and the win's chime.
class ARASfxWidget : public VTWidget<VoidType> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    void Setup() { SetParams(std::make_shared<VoidType>()); }
    // The game's synthesized set.
    void UseDefaultClips();

    void PlayBuildingLevelSfx();
    // Hands the build-up's emitter back once; later calls do nothing.
    void StopBuildingLevelSfx();
    bool IsBuildingLevelSfxPlaying() const;
    // Silent without variants.
    void PlaySwooshSfx();
    void PlayArrowFailSfx();
    void PlayLevelCompleteSfx();

    Clip buildingLevelSfx;
    Clip arrowFailSfx;
    Clip levelCompleteSfx;
    std::vector<Clip> swooshSfxs;

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}
    void Dispose() override;

private:
    static int _lastPlayedIndex;

    IAudioService* _audioService = nullptr;
    engine::Ref<PooledEmitter> _buildLevelEmitter;
};

}  // namespace parlor::arrowsaway
