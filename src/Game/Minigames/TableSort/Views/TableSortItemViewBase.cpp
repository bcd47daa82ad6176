/*
 * Updates a view's position, pooled flag or tap switch before calling OnPlaced, so derived views
 * refresh from the new state, and turns accepted clicks into OnTapped.
 */
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"

namespace parlor::tablesort {

void TableSortItemViewBase::Place(Vector2Int position) {
    SetPosition(position);
    OnPlaced();
}

void TableSortItemViewBase::MarkPooled(bool pooled) {
    SetPooled(pooled);
    OnPlaced();
}

void TableSortItemViewBase::SetInteractable(bool interactable) {
    _interactable = interactable;
    OnPlaced();
}

void TableSortItemViewBase::HandleClick() {
    // Stops the base click handling as well as the signal.
    if (!_interactable) return;
    BoardItemViewBase::HandleClick();
    _onTapped.Emit(Position(), this);
}

}  // namespace parlor::tablesort
