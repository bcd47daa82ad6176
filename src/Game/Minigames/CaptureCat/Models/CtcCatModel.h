#pragma once

#include <cstdint>

#include "Framework/Vantor/Models/VTModel.h"
#include "Game/Minigames/CaptureCat/Levels/CtcCat.h"
#include "Game/Modules/Booster/IGameItemModel.h"

namespace parlor::capturecat {

// A live cat: on the board, or queued in a box until it leaves onto the box's opening.
class CtcCatModel final : public VTModel, public IGameItemModel {
public:
    CtcCatModel() = default;
    CtcCatModel(std::int32_t id, CtcCatState state) : Id(id), _state(state) {}
    static CtcCatModel FromLevelData(const CtcCat& catData, std::int32_t id);

    std::int32_t Id = 0;
    Vector2Int Position;
    CtcColor Color = CtcColor::White;

    CtcCatState State() const { return _state; }
    bool CanBeCaptured() const { return _state == CtcCatState::Idle; }
    void BeginCapture() { _state = CtcCatState::BeingCaptured; }
    void CompleteCapture() { _state = CtcCatState::Captured; }

private:
    CtcCatState _state = CtcCatState::Idle;
};

}  // namespace parlor::capturecat
