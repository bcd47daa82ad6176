#pragma once

#include "Game/Minigames/TableSort/Models/CellModel.h"

namespace parlor::tablesort {

// A wall: never passable, never tapped.
class GroundCellModel final : public CellModel {
public:
    BoardElementType Type() const override { return BoardElementType::Ground; }
    std::unique_ptr<CellModel> Clone() const override { return std::make_unique<GroundCellModel>(*this); }
};

}  // namespace parlor::tablesort
