#pragma once

#include "Game/Minigames/TableSort/Models/ItemCellModel.h"

namespace parlor::tablesort {

// A mystery box hiding a muffin of its kind. Never tapped itself: when a way out opens for it
// the game replaces it with an ordinary clickable muffin.
class HiddenItemCellModel final : public ItemCellModel {
public:
    using ItemCellModel::ItemCellModel;

    BoardElementType Type() const override { return BoardElementType::HiddenItem; }
    std::unique_ptr<CellModel> Clone() const override { return std::make_unique<HiddenItemCellModel>(*this); }
};

}  // namespace parlor::tablesort
