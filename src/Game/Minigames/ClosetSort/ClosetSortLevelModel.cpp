/*
 * Runs the rules of a closet-sort board. The constructor checks the level's shelves and works out,
 * for each shelf that can fall, which cell lies below each of its cells. A move swaps two cells,
 * then matching and falling alternate until no shelf matches, with the results collected as
 * MoveData steps in order. The solved and failed checks only read the board.
 */
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Game/Minigames/ClosetSort/GameItem.h"

namespace parlor::closetsort {

namespace {

// An enum value can hold a number that names no member, so a value counts as known only if it has
// a name.
bool IsKnown(ShelfType type) { return !ShelfTypeName(type).empty(); }
bool IsKnown(ShelfElementType type) { return !ShelfElementTypeName(type).empty(); }
bool IsKnown(GameItem item) { return !GameItemName(item).empty(); }

// Whole shelves inside the grid keep every cell and row number of the board small.
bool InGrid(const ShelfDto& dto) {
    // One past the last column, summed in 64 bits so that a huge X cannot overflow. X 2 with three
    // cells gives 5, covering columns 2 to 4.
    const auto right = static_cast<std::int64_t>(dto.X) + static_cast<std::int64_t>(dto.Items.size());
    return dto.X >= 0 && right <= ClosetSortLevelModel::GridColumns && dto.Y >= 0 && dto.Y < ClosetSortLevelModel::GridRows;
}

}  // namespace

ClosetSortLevelModel::ClosetSortLevelModel(const std::vector<ShelfDto>& shelves) {
    auto layout = std::make_shared<Layout>();
    auto& shelvesDict = layout->ShelvesDict;
    auto& gridPosToShelf = layout->GridPosToShelf;
    _shelves.reserve(shelves.size());
    for (const ShelfDto& dto : shelves) {
        if (!IsKnown(dto.Type)) throw std::invalid_argument(fmt::format("Unknown shelf type: {}", static_cast<int>(dto.Type)));
        for (const ShelfElement& cell : dto.Items) {
            if (!IsKnown(cell.Type))
                throw std::invalid_argument(fmt::format("Unknown shelf element type: {}", static_cast<int>(cell.Type)));
            // The item id of an empty cell is ignored.
            if (!cell.IsEmpty() && !IsKnown(cell.Data.Id))
                throw std::invalid_argument(fmt::format("Unknown game item: {}", static_cast<int>(cell.Data.Id)));
        }
        const int index = static_cast<int>(_shelves.size());
        if (!InGrid(dto))
            throw std::invalid_argument(fmt::format("Shelf {} at ({}, {}) reaches outside the grid (columns 0 to {}, rows 0 to {})",
                                                    index, dto.X, dto.Y, GridColumns - 1, GridRows - 1));
        // The cell check below does not cover this case alone: a shelf without cells covers
        // nothing, yet positions must stay unique as they are the keys for lookup.
        if (!shelvesDict.emplace(dto.Position(), index).second)
            throw std::invalid_argument(fmt::format("Two shelves stand at ({}, {})", dto.X, dto.Y));
        for (int i = 0; i < static_cast<int>(dto.Items.size()); ++i)
            if (!gridPosToShelf.emplace(Vector2Int{dto.X + i, dto.Y}, index).second)
                throw std::invalid_argument(fmt::format("Shelf {} covers grid cell ({}, {}), which another shelf covers", index,
                                                        dto.X + i, dto.Y));
        _shelves.emplace_back(index, dto.Position(), dto.Type, dto.Items);
    }
    // Falls need a second pass, because the shelf below may come later in the list.
    for (const ShelfModel& shelf : _shelves) {
        std::vector<FromToData> falls;
        for (int i = 0; i < shelf.Width(); ++i) {
            const int column = shelf.Position().x + i;
            std::optional<CellData> below;
            // Rows count downward, and the nearest shelf covering the column wins, across any gap.
            for (int row = shelf.Position().y + 1; row < GridRows && !below; ++row) {
                const auto it = gridPosToShelf.find({column, row});
                if (it == gridPosToShelf.end()) continue;
                const ShelfModel& target = _shelves[static_cast<std::size_t>(it->second)];
                // The column becomes an index within the lower shelf: column 4 over a shelf
                // starting at 3 is its cell 1.
                below = CellData{target.Position(), column - target.Position().x};
            }
            // A shelf falls only as a whole, so one cell with nothing beneath it rules the shelf
            // out.
            if (!below) break;
            falls.push_back({{shelf.Position(), i}, *below});
        }
        if (shelf.Width() > 0 && static_cast<int>(falls.size()) == shelf.Width())
            layout->ShelfFallData.emplace(shelf.Position(), std::move(falls));
    }
    _layout = std::move(layout);
}

// There is no range check here; the index must lie within the shelf, as those in the fall table
// do.
const ShelfElement& ClosetSortLevelModel::CellAt(const CellData& cell) const {
    return ShelfAt(cell.Shelf).Items()[static_cast<std::size_t>(cell.Index)];
}

// In an address, x is the shelf's index and y the cell within it. The interactable flag is set
// even when the selection is then refused.
bool ClosetSortLevelModel::TrySelectItem(Vector2Int address, ShelfElement& item, bool& shelfIsInteractable) const {
    shelfIsInteractable = false;
    if (!IsValidIndex(address.x)) return false;
    const ShelfModel& shelf = _shelves[static_cast<std::size_t>(address.x)];
    shelfIsInteractable = shelf.IsInteractable();
    return shelf.TrySelectItem(address.y, item, false);
}

// Swaps two cells and plays out what follows. When it returns false, movesData and replaced keep
// what the caller had in them.
bool ClosetSortLevelModel::MoveFromTo(Vector2Int from, Vector2Int to, std::vector<MoveData>& movesData, ShelfElement& replaced,
                                      bool& toShelfIsInteractable) {
    toShelfIsInteractable = false;
    if (!IsValidIndex(from.x) || !IsValidIndex(to.x)) return false;
    ShelfModel& source = _shelves[static_cast<std::size_t>(from.x)];
    ShelfModel& target = _shelves[static_cast<std::size_t>(to.x)];
    toShelfIsInteractable = target.IsInteractable();
    ShelfElement picked;
    if (!source.TrySelectItem(from.y, picked, false)) return false;
    ShelfElement former;
    if (!target.TryReplaceItem(picked, to.y, former, false)) return false;
    ShelfElement unused;
    // Whatever stood in the target goes back to the source; an empty target makes the swap a plain
    // move.
    source.TryReplaceItem(former, from.y, unused, false);  // the source cell was just selectable
    replaced = former;

    movesData.clear();
    MoveData first;
    // Only the two shelves touched by the swap are tried here, and both write into one step.
    source.TryMatch(first);
    target.TryMatch(first);
    // Falls are tried even without a match, since moving an item away may have emptied the space
    // under a shelf.
    ApplyCascade(first);
    if (first.HasData()) movesData.push_back(std::move(first));
    ProceedLogic(movesData);
    return true;
}

bool ClosetSortLevelModel::CheckMatches(MoveData& moveData) {
    bool matched = false;
    // TryMatch stands left of the || so that it runs for every shelf, even after one has matched.
    for (ShelfModel& shelf : _shelves) matched = shelf.TryMatch(moveData) || matched;
    return matched;
}

void ClosetSortLevelModel::ApplyCascade(MoveData& moveData) {
    // Falls go strictly downward, so the passes end.
    for (bool moved = true; moved;) {
        // Passes repeat because a fall empties its shelf, which may let a shelf already visited in
        // this pass come down.
        moved = false;
        for (const ShelfModel& shelf : _shelves)
            if (_layout->ShelfFallData.contains(shelf.Position())) moved = TryDoFall(shelf, moveData) || moved;
    }
}

bool ClosetSortLevelModel::TryDoFall(const ShelfModel& shelf, MoveData& moveData) {
    if (shelf.IsEmpty()) return false;
    const std::vector<FromToData>& falls = _layout->ShelfFallData.at(shelf.Position());
    // Every cell below must be empty, even under an empty cell of this shelf, or nothing falls.
    for (const FromToData& fall : falls)
        if (!CellAt(fall.To).IsEmpty()) return false;
    ShelfModel& source = ShelfAt(shelf.Position());
    for (const FromToData& fall : falls) {
        // A copy, because the type may change below and the source cell is then emptied.
        ShelfElement content = source.Items()[static_cast<std::size_t>(fall.From.Index)];
        if (content.IsEmpty()) continue;
        ShelfModel& target = ShelfAt(fall.To.Shelf);
        // A hidden item opens only when it lands on an interactable shelf; elsewhere it stays
        // hidden.
        const bool opens = content.Type == ShelfElementType::HiddenItem && target.IsInteractable();
        if (opens) content.Type = ShelfElementType::Item;
        ShelfElement unused;
        target.TryReplaceItem(content, fall.To.Index, unused, true);
        source.TryReplaceItem(ShelfElement::Empty(), fall.From.Index, unused, true);
        if (opens) moveData.AddReveal(fall.To);
        moveData.AddFall(fall);
    }
    return true;
}

void ClosetSortLevelModel::ProceedLogic(std::vector<MoveData>& movesData) {
    for (;;) {
        MoveData step;
        // Falls may bring new runs together, so each round checks the whole board again and the
        // first one without a match ends the loop.
        if (!CheckMatches(step)) return;
        ApplyCascade(step);
        movesData.push_back(std::move(step));
    }
}

// Hidden items and those on shelves the player cannot use count as well. A board with no shelves
// is solved.
bool ClosetSortLevelModel::IsLevelSolved() const {
    for (const ShelfModel& shelf : _shelves)
        if (!shelf.IsEmpty()) return false;
    return true;
}

// Reports failure only when neither enough equal items are within reach nor any loaded shelf can
// be made to fall.
bool ClosetSortLevelModel::IsLevelFailed() const {
    if (IsLevelSolved()) return false;
    // Without a Normal shelf wide enough for a run, nothing can ever be cleared.
    bool anyRunShelf = false;
    for (const ShelfModel& shelf : _shelves) anyRunShelf = anyRunShelf || shelf.CanMatch();
    if (!anyRunShelf) return true;

    int emptyCells = 0;
    std::map<std::int32_t, int> perItem;
    for (const ShelfModel& shelf : _shelves) {
        // Only cells the player can use count, both as free space and as items to gather.
        if (!shelf.IsInteractable()) continue;
        for (const ShelfElement& cell : shelf.Items()) {
            if (cell.IsEmpty()) {
                ++emptyCells;
            } else if (cell.Type == ShelfElementType::Item) {
                // Enough equal visible items can be brought together by swaps, so the level is
                // still open. Hidden items are not counted.
                if (++perItem[static_cast<std::int32_t>(cell.Data.Id)] >= ShelfModel::RunLength) return false;
            }
        }
    }
    for (const auto& [position, falls] : _layout->ShelfFallData) {
        if (ShelfAt(position).IsEmpty()) continue;
        bool blocked = false;
        int full = 0;
        int empty = 0;
        for (const FromToData& fall : falls) {
            const bool onNormal = ShelfAt(fall.To.Shelf).IsInteractable();
            const bool isEmpty = CellAt(fall.To).IsEmpty();
            // A filled cell on a shelf the player cannot use cannot be moved aside, so it blocks
            // this fall.
            if (!isEmpty && !onNormal) {
                blocked = true;
                break;
            }
            // Empty cells under the shelf must stay empty, so they are taken off the free space.
            // With 4 empty cells in all, 1 of them below, and 2 full ones below, 3 places remain
            // for 2 items and the shelf can fall.
            if (onNormal) (isEmpty ? empty : full) += 1;
        }
        // The items below can be moved aside into the other empty cells, and then it falls.
        if (!blocked && emptyCells - empty >= full) return false;
    }
    return true;
}

}  // namespace parlor::closetsort
