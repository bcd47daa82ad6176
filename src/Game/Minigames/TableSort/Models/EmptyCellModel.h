#pragma once

#include "Game/Minigames/TableSort/Models/CellModel.h"

namespace parlor::tablesort {

// A free floor cell: muffins travel through it.
class EmptyCellModel final : public CellModel {
public:
    BoardElementType Type() const override { return BoardElementType::Empty; }
    std::unique_ptr<CellModel> Clone() const override { return std::make_unique<EmptyCellModel>(*this); }
};

}  // namespace parlor::tablesort
