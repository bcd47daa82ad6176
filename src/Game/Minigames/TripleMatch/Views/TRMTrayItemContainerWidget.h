#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/TripleMatch/Views/TRMTrayCellState.h"
#include "engine/core/Math.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/Tween.h"

namespace parlor::triplematch {

class ITRMFieldItem;

struct TRMTrayItemContainerParam {
    ITRMFieldItem* GameItemWidget = nullptr;
};

// The invisible holder of one collected item in the tray: the item is re-parented under it, so
// that moving the container between slots moves the item. It carries the item's tray state and
// slot, and its own 3D turn for the match tilt.
class TRMTrayItemContainerWidget : public VTWidget<TRMTrayItemContainerParam> {
public:
    void Setup(ITRMFieldItem* gameItemWidget) { SetParams(std::make_shared<TRMTrayItemContainerParam>(TRMTrayItemContainerParam{gameItemWidget})); }
    ITRMFieldItem* GameItemWidget() const { return Params() ? Params()->GameItemWidget : nullptr; }

    TRMTrayCellState State = TRMTrayCellState::MovingToTray;
    int CellIndex = 0;
    engine::Quaternion LocalRotation3D;

    // One hop to a world position, `bounceZ` high halfway; `callback` on arrival. A running move
    // stops where it is, without its callback.
    void PlayTrayMove(engine::Vector3 position, float duration, float delay, float bounceZ, std::function<void()> callback = {});
    // Hops through the positions one leg each; `callback(i)` after leg i.
    void PlayTrayMove(const std::vector<engine::Vector3>& positions, float duration, float delay, float bounceZ,
                      std::function<void(int)> callback = {});
    bool IsMoving() const { return _trayMoveTween.IsActive(); }

    // The hop's position at value t of a move from `start` to `target`.
    static engine::Vector3 HopPosition(engine::Vector3 start, engine::Vector3 target, float t, float bounceZ);

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    engine::Tween Hop(engine::Vector3 start, engine::Vector3 target, float duration, float bounceZ);
    void StopMove();

    engine::Tween _trayMoveTween;
};

}  // namespace parlor::triplematch
