/*
 * Passes set-up and refreshes from a row down to its cards: Configure gives each its slot number
 * and the grid, RefreshCellView the row's index ahead of its redraw.
 */
#include "Game/Modules/MainMenu/MultiGameplayRowCellView.h"

#include "Game/Modules/MainMenu/MultiGameplayCellView.h"

namespace parlor {

void MultiGameplayRowCellView::Configure(MultiGameplayScrollView& grid) {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->SetSlotIndex(static_cast<int>(i));
        _slots[i]->SetScrollViewDelegate(grid);
    }
}

void MultiGameplayRowCellView::RefreshCellView() {
    for (MultiGameplayCellView* slot : _slots) {
        slot->SetDataIndex(_dataIndex);
        slot->RefreshCellView();
    }
}

}  // namespace parlor
