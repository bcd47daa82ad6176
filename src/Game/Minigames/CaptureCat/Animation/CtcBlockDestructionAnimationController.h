#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Ease.h"

namespace parlor {
class IHapticsService;
}

namespace parlor::capturecat {

class CtcBlockModel;
class CtcBlockWidget;
class CtcCaptureAnimationController;

// On a block's object: once its capacity is used up, waits for the cats still falling into it,
// shrinks it away and has it run the destroy command.
class CtcBlockDestructionAnimationController : public engine::Component {
public:
    CtcBlockDestructionAnimationController() { _receivesUpdates = false; }

    // Subscribes to the block's depletion; a second call does nothing.
    void Initialize(IHapticsService* hapticsService);

    float ScaleDownDuration() const { return static_cast<float>(_scaleDownDurationFrames) / 60.0f; }
    float ScaleDownLastBlockDuration() const { return static_cast<float>(_scaleDownLastBlockDurationFrames) / 60.0f; }
    bool IsDestroying() const { return _destroying; }

    engine::Ref<CtcBlockWidget> _blockWidget;
    engine::Ref<CtcCaptureAnimationController> _captureController;
    std::int32_t _scaleDownDurationFrames = 18;
    std::int32_t _scaleDownLastBlockDurationFrames = 14;
    engine::Ease _scaleDownEasing = engine::Ease::InQuad;

protected:
    void OnDestroy() override;

private:
    engine::Task<void> RunDestruction(bool isLastBlock);

    std::unique_ptr<engine::CancellationTokenSource> _cts;
    IHapticsService* _hapticsService = nullptr;
    engine::Connection _capacityDepleted;
    bool _destroying = false;
};

}  // namespace parlor::capturecat
