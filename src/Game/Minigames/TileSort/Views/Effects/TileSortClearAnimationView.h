#pragma once

#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CancellationTokenSource;
class ParticleEmitter;
class SkeletonAnimation;
}  // namespace engine

namespace parlor::tilesort {

// The tray's clear: a skeletal sweep with its explosion (and, in a level, a blast first). Hidden
// between plays; a new clear cuts one still playing short, and the cut one cleans nothing up.
class TileSortClearAnimationView : public engine::Component {
public:
    static constexpr const char* InLevelAnimationName = "regular_left";
    static constexpr const char* EndLevelAnimationName = "last";

    TileSortClearAnimationView();
    ~TileSortClearAnimationView() override;

    // Hides the sweep and reads the two clips' lengths from its skeleton.
    void Init();
    engine::Task<void> PlayInLevelClearTrayEffect();
    engine::Task<void> PlayEndLevelClearTrayEffect();
    void CancelActive();

    bool IsPlaying() const { return _activeCts != nullptr; }
    float InLevelAnimationDuration() const { return _inLevelAnimationDuration; }
    float EndLevelAnimationDuration() const { return _endLevelAnimationDuration; }

    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<engine::ParticleEmitter> _explosionVfx;
    engine::Ref<engine::ParticleEmitter> _blastVfx;

protected:
    void OnDestroy() override { CancelActive(); }

private:
    engine::Task<void> PlayClear(std::string_view name, float duration);

    std::shared_ptr<engine::CancellationTokenSource> _activeCts;
    float _inLevelAnimationDuration = 0;
    float _endLevelAnimationDuration = 0;
};

}  // namespace parlor::tilesort
