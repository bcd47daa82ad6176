/*
 * Passes cleanup on to the board view, or does nothing when that reference is empty.
 */
#include "Game/Minigames/ColumnSort/Views/ColumnSortView.h"

#include "Game/Minigames/ColumnSort/Views/ColumnSortBoardView.h"

namespace parlor::columnsort {

void ColumnSortView::Cleanup() {
    if (ColumnSortBoardView* board = _boardView.Get()) board->DeInit();
}

}  // namespace parlor::columnsort
