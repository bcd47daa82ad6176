#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace parlor {

class MultiGameplayCellView;
class MultiGameplayScrollView;

// One row of the main menu's grid: its cards from left to right.
class MultiGameplayRowCellView : public engine::Component {
public:
    MultiGameplayRowCellView() { _receivesUpdates = false; }

    // Set by the object template.
    void SetSlots(std::vector<MultiGameplayCellView*> slots) { _slots = std::move(slots); }
    const std::vector<MultiGameplayCellView*>& Slots() const { return _slots; }

    // Numbers the cards and hands them the grid.
    void Configure(MultiGameplayScrollView& grid);
    void SetDataIndex(int row) { _dataIndex = row; }
    int DataIndex() const { return _dataIndex; }
    // Every card shows the grid's entry for this row.
    void RefreshCellView();

private:
    // Children of the row, so they live as long as it does.
    std::vector<MultiGameplayCellView*> _slots;
    int _dataIndex = -1;
};

}  // namespace parlor
