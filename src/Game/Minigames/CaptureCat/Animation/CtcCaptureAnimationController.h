#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Minigames/CaptureCat/Models/CatCaptureData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor::capturecat {

class CtcBlockModel;
class CtcBlockWidget;
class CtcCatWidget;
class ICtcCatLayout;

// On a block's object: plays the fall of every cat the block takes and keeps the running falls,
// which the block's destruction waits for. A fall that fails still ends its cat's capture, so the
// block always goes away.
class CtcCaptureAnimationController : public engine::Component {
public:
    CtcCaptureAnimationController() { _receivesUpdates = false; }

    // Subscribes to the block's captures; a second call does nothing.
    void Initialize(ICtcCatLayout& boardLayout);
    // The falls started before the call; later ones are dropped from the list with them.
    engine::Task<void> WaitForAllAnimationsAsync(engine::CancellationToken ct);

    float CatFallDistance() const { return _catFallDistance; }
    float CatFallDuration() const { return static_cast<float>(_catFallDurationFrames) / 60.0f; }
    std::int32_t CatFallDurationFrames() const { return _catFallDurationFrames; }
    size_t ActiveAnimationCount() const { return _activeAnimations.size(); }

    engine::Ref<CtcBlockWidget> _blockWidget;
    float _catFallDistance = 2;
    std::int32_t _catFallDurationFrames = 30;

protected:
    void OnDestroy() override;

private:
    void OnCatsCaptured(const std::vector<CatCaptureData>& captures);
    void OnCatCapturedFromBox(CtcCatWidget* catWidget, const CatCaptureData& capture);
    engine::Task<void> AnimateBoardCat(CatCaptureData capture);
    engine::Task<void> AnimateCapture(engine::Ref<CtcCatWidget> cat, CatCaptureData capture);
    ICtcCatLayout* Layout() const;

    std::vector<engine::Task<void>> _activeAnimations;
    ICtcCatLayout* _boardLayout = nullptr;
    engine::Ref<engine::GameObject> _layoutObject;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    engine::Connection _catsCaptured;
    engine::Connection _catCapturedFromBox;
};

}  // namespace parlor::capturecat
