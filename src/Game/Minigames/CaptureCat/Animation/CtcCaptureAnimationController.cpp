/*
 * Turns the block's two capture signals into fall animations, each kept as a task in one list that
 * WaitForAllAnimationsAsync awaits. A cat on the board is first taken out of the layout, while one
 * from a box arrives with its widget; both then go through AnimateCapture, which plays the fall,
 * removes the figure and completes the capture on the model. Initialize has to come first, since
 * it supplies the layout, the cancellation source and the connections.
 */
#include "Game/Minigames/CaptureCat/Animation/CtcCaptureAnimationController.h"

#include <exception>
#include <string>
#include <utility>

#include "Game/Minigames/CaptureCat/Models/CtcCatModel.h"
#include "Game/Minigames/CaptureCat/Views/CtcBlockWidget.h"
#include "Game/Minigames/CaptureCat/Views/CtcCatWidget.h"
#include "Game/Minigames/CaptureCat/Views/ICtcCatLayout.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace parlor::capturecat {

void CtcCaptureAnimationController::Initialize(ICtcCatLayout& boardLayout) {
    // The token source doubles as the initialized flag, so a repeated call cannot replace the
    // connections.
    if (_cts) return;
    _cts = std::make_unique<engine::CancellationTokenSource>();
    _boardLayout = &boardLayout;
    _layoutObject = &boardLayout.LayoutObject();
    if (CtcBlockWidget* block = _blockWidget.Get()) {
        _catsCaptured = block->OnCatsCaptured().Connect(
            [this](std::shared_ptr<CtcBlockModel>, const std::vector<CatCaptureData>& captures) { OnCatsCaptured(captures); });
        _catCapturedFromBox =
            block->OnCatCapturedFromBox().Connect([this](CtcCatWidget* cat, const CatCaptureData& capture) { OnCatCapturedFromBox(cat, capture); });
    }
}

void CtcCaptureAnimationController::OnDestroy() {
    _catsCaptured.Disconnect();
    _catCapturedFromBox.Disconnect();
    if (_cts) _cts->Cancel();
    _cts.reset();
}

// The raw layout pointer is handed out only while the reference to its object holds, so callers
// have to expect null once the board is gone.
ICtcCatLayout* CtcCaptureAnimationController::Layout() const { return _layoutObject ? _boardLayout : nullptr; }

void CtcCaptureAnimationController::OnCatsCaptured(const std::vector<CatCaptureData>& captures) {
    for (const CatCaptureData& capture : captures) _activeAnimations.push_back(AnimateBoardCat(capture));
}

void CtcCaptureAnimationController::OnCatCapturedFromBox(CtcCatWidget* catWidget, const CatCaptureData& capture) {
    _activeAnimations.push_back(AnimateCapture(catWidget, capture));
}

// The capture is taken by value because the coroutine can outlive the vector the signal passed.
engine::Task<void> CtcCaptureAnimationController::AnimateBoardCat(CatCaptureData capture) {
    ICtcCatLayout* layout = Layout();
    CtcCatWidget* cat = layout && capture.Cat ? layout->TryRemoveCatWidget(*capture.Cat) : nullptr;
    // A cat the board shows no figure for stays being captured.
    if (!cat) co_return;
    co_await AnimateCapture(cat, std::move(capture));
}

engine::Task<void> CtcCaptureAnimationController::AnimateCapture(engine::Ref<CtcCatWidget> cat, CatCaptureData capture) {
    const engine::CancellationToken token = _cts ? _cts->Token() : engine::CancellationToken{};
    try {
        if (cat) {
            co_await cat->AnimateCatCaptured(_blockWidget, capture, _catFallDurationFrames, token);
        }
    } catch (const engine::OperationCanceledException&) {
        // Only the controller's own cancellation leaves here, skipping the removal and
        // CompleteCapture below. A cancellation from elsewhere just ends the fall early, and the
        // cat is still taken.
        if (token.IsCancellationRequested()) throw;
    } catch (const std::exception& e) {
        // The cat is taken all the same: a fall that cannot be shown must not keep the block.
        ELog::LogError(std::string("[CtcCaptureAnimationController] Capture animation failed: ") + e.what());
    }
    // The widget may have gone during the await, so the reference is read again.
    if (CtcCatWidget* widget = cat.Get()) {
        if (ICtcCatLayout* layout = Layout())
            layout->DestroyCatWidget(*widget);
        else
            widget->GetEngine().Destroy(&widget->GetGameObject());
    }
    if (capture.Cat) capture.Cat->CompleteCapture();
}

engine::Task<void> CtcCaptureAnimationController::WaitForAllAnimationsAsync(engine::CancellationToken ct) {
    if (_activeAnimations.empty()) co_return;
    // The list itself stays filled until the wait succeeds; a wait that throws leaves it as it
    // was.
    std::vector<engine::Task<void>> started = _activeAnimations;
    co_await engine::WithCancellation(engine::WhenAll(std::move(started)), ct);
    _activeAnimations.clear();
}

}  // namespace parlor::capturecat
