/*
 * Passes the level's cleanup on to its board, if there is one.
 */
#include "Game/Minigames/ClosetSort/Views/ClosetSortView.h"

#include "Game/Minigames/ClosetSort/Views/ClosetSortBoardView.h"

namespace parlor::closetsort {

void ClosetSortView::Cleanup() {
    if (ClosetSortBoardView* board = _boardView.Get()) board->DeInit();
}

}  // namespace parlor::closetsort
