/*
 * Applies the cell rules of one shelf: handing out an item, replacing a cell and clearing runs of
 * equal items. Selecting only copies a cell, while replacing and matching change it. A refusal
 * returns false before any cell or output is touched, and force lifts the shelf and box checks but
 * not the index check.
 */
#include "Game/Minigames/ClosetSort/ShelfModel.h"

#include <algorithm>

namespace parlor::closetsort {

bool ShelfModel::IsEmpty() const {
    return std::all_of(_items.begin(), _items.end(), [](const ShelfElement& cell) { return cell.IsEmpty(); });
}

bool ShelfModel::TrySelectItem(int index, ShelfElement& item, bool force) const {
    if (!IsValidIndex(index)) return false;
    if (!force && !IsInteractable()) return false;
    const ShelfElement& cell = _items[static_cast<std::size_t>(index)];
    // This holds under force too: an empty cell is not handed out.
    if (cell.IsEmpty()) return false;
    if (!force && cell.Type == ShelfElementType::HiddenItem) return false;
    item = cell;
    return true;
}

bool ShelfModel::TryReplaceItem(const ShelfElement& item, int index, ShelfElement& replacedItem, bool force) {
    if (!IsValidIndex(index)) return false;
    if (!force && !IsInteractable()) return false;
    ShelfElement& cell = _items[static_cast<std::size_t>(index)];
    if (!force && cell.Type == ShelfElementType::HiddenItem) return false;
    // The arguments item and replacedItem must be different objects, or this line would overwrite
    // the content about to be placed.
    replacedItem = cell;
    cell = item;
    return true;
}

bool ShelfModel::TryMatch(MoveData& moveData) {
    if (!CanMatch()) return false;
    bool matched = false;
    int runStart = 0;
    int runLength = 0;
    for (int i = 0; i < Width(); ++i) {
        const ShelfElement& cell = _items[static_cast<std::size_t>(i)];
        // In range even after a match: runStart is then i + 1, which is the cell the loop visits
        // next.
        const ShelfElement& first = _items[static_cast<std::size_t>(runStart)];
        // Only items in sight count: a box with the same item inside breaks the run.
        const bool visible = cell.Type == ShelfElementType::Item;
        if (runLength > 0 && visible && first.Type == ShelfElementType::Item && first.Data == cell.Data) {
            ++runLength;
        } else {
            runStart = i;
            runLength = visible ? 1 : 0;
        }
        // Clearing as soon as the length is reached splits longer runs: six equal cells give two
        // matches, starting at 0 and 3, and of five the last two stay.
        if (runLength == RunLength) {
            for (int k = runStart; k <= i; ++k) _items[static_cast<std::size_t>(k)] = ShelfElement::Empty();
            moveData.AddClear({_position, runStart});
            matched = true;
            runLength = 0;
            runStart = i + 1;
        }
    }
    return matched;
}

}  // namespace parlor::closetsort
