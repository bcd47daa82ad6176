/*
 * Models a muffin cell: it holds one kind, fixed at construction, and a clickable flag that
 * MakeClickable sets and OnAddedToPanel clears.
 */
#pragma once

#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"
#include "Game/Minigames/TableSort/Models/CellModel.h"

namespace parlor::tablesort {

// A muffin on the board.
class ItemCellModel : public CellModel {
public:
    explicit ItemCellModel(ItemDataDto itemData) : _itemData(itemData) {}

    BoardElementType Type() const override { return BoardElementType::Item; }
    // A subclass needs its own override, as HiddenItemCellModel has, or its copy would be a plain
    // ItemCellModel.
    std::unique_ptr<CellModel> Clone() const override { return std::make_unique<ItemCellModel>(*this); }
    // It has left for the panel.
    void OnAddedToPanel() override { _isClickable = false; }

    const ItemDataDto& ItemData() const { return _itemData; }
    void MakeClickable() { _isClickable = true; }

private:
    ItemDataDto _itemData;
};

}  // namespace parlor::tablesort
