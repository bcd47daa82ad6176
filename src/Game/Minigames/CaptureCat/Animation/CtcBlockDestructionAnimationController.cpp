/*
 * Removes a block after its capacity runs out. Initialize subscribes to the block's notice, which
 * starts RunDestruction as a task nobody awaits; that waits for the captures, plays a haptic,
 * shrinks the block and tells it to destroy itself. One cancellation source spans all of this, and
 * OnDestroy cancels it.
 */
#include "Game/Minigames/CaptureCat/Animation/CtcBlockDestructionAnimationController.h"

#include "Game/Minigames/CaptureCat/Animation/CtcCaptureAnimationController.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Services/HapticsService/HapticEffect.h"
#include "Services/HapticsService/IHapticsService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace parlor::capturecat {

void CtcBlockDestructionAnimationController::Initialize(IHapticsService* hapticsService) {
    // The source doubles as the mark of being initialised. The block widget must be set before the
    // first call, since a later one returns here without connecting.
    if (_cts) return;
    _cts = std::make_unique<engine::CancellationTokenSource>();
    _hapticsService = hapticsService;
    if (CtcBlockWidget* block = _blockWidget.Get())
        _capacityDepleted = block->OnCapacityDepleted().Connect([this](std::shared_ptr<CtcBlockModel>, bool isLastBlock) {
            // A block is used up once; a second notice must not start a second shrink.
            if (_destroying) return;
            _destroying = true;
            RunDestruction(isLastBlock).Forget();
        });
}

void CtcBlockDestructionAnimationController::OnDestroy() {
    // Disconnected first, so that no new run can start while the current one is cancelled.
    _capacityDepleted.Disconnect();
    if (_cts) _cts->Cancel();
    _cts.reset();
}

engine::Task<void> CtcBlockDestructionAnimationController::RunDestruction(bool isLastBlock) {
    // The run keeps its own token, because OnDestroy drops the source while the run may still be
    // waiting.
    const engine::CancellationToken token = _cts ? _cts->Token() : engine::CancellationToken{};
    try {
        if (CtcCaptureAnimationController* captures = _captureController.Get()) co_await captures->WaitForAllAnimationsAsync(token);
        // Looked up only after the wait, during which the block may have gone.
        CtcBlockWidget* block = _blockWidget.Get();
        if (!block || token.IsCancellationRequested()) co_return;
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemExplode);
        const std::int32_t frames = isLastBlock ? _scaleDownLastBlockDurationFrames : _scaleDownDurationFrames;
        // Frames count as sixtieths of a second: 18 last 0.3 seconds, and the last block's 14
        // about 0.23.
        engine::Tween shrink = engine::Tweens::ScaleLocal(block->GetTransform(), engine::Vector3{0, 0, 0}, static_cast<float>(frames) / 60.0f);
        shrink.SetEase(_scaleDownEasing).SetLink(block->GetGameObject());
        engine::CancellationRegistration kill = token.Register([shrink]() mutable { shrink.Kill(); });
        co_await shrink.AwaitCompletion();
        // A cancelled shrink is killed partway, so the block must not go on to its destroy
        // command.
        if (token.IsCancellationRequested()) co_return;
        if ((block = _blockWidget.Get())) block->DestroyBlock();
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace parlor::capturecat
