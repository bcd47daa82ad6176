/*
 * Rates a closet-sort board as it stands, without playing a move. Of counts the board's features
 * in one pass over the shelves, and Score weighs those counts into a single number.
 */
#include "ClosetSortDifficulty.h"

#include <algorithm>
#include <map>
#include <set>

namespace parlor::closetsort {

int ClosetSortDifficulty::Score() const {
    // The max keeps a board without shelves, whose StackHeight stays 0, from scoring 4 * -1. The
    // result may go below zero, as empty cells and pairs subtract.
    return 5 * Kinds + 3 * Triples + 4 * Boxes + 6 * HiddenShelves + 5 * LockedShelves + 4 * std::max(0, StackHeight - 1) -
           3 * EmptyCells - 2 * Pairs;
}

ClosetSortDifficulty ClosetSortDifficulty::Of(const ClosetSortLevelModel& board) {
    ClosetSortDifficulty d;
    std::set<GameItem> kinds;
    int items = 0;
    // Shelves standing over a grid column, by the column of their first cell.
    std::map<int, int> stacks;
    for (const ShelfModel& shelf : board.Shelves()) {
        if (shelf.Type() == ShelfType::Hidden) ++d.HiddenShelves;
        if (shelf.Type() == ShelfType::Locked) ++d.LockedShelves;
        // Only shelves with the same x share a stack.
        ++stacks[shelf.Position().x];
        const auto& cells = shelf.Items();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const ShelfElement& cell = cells[i];
            if (cell.IsEmpty()) {
                if (shelf.IsInteractable()) ++d.EmptyCells;
                continue;
            }
            ++items;
            kinds.insert(cell.Data.Id);
            if (cell.Type == ShelfElementType::HiddenItem) ++d.Boxes;
            // Neighbouring pairs overlap, so a row A A B gives 1.
            if (i > 0 && cell.Type == ShelfElementType::Item && cells[i - 1] == cell) ++d.Pairs;
        }
    }
    d.Kinds = static_cast<int>(kinds.size());
    // Whole division: 7 items give 2 triples.
    d.Triples = items / ShelfModel::RunLength;
    for (const auto& [column, count] : stacks) d.StackHeight = std::max(d.StackHeight, count);
    return d;
}

}  // namespace parlor::closetsort
