#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Game/Core/ILevelModel.h"
#include "Game/Minigames/ClosetSort/FromToData.h"
#include "Game/Minigames/ClosetSort/MoveData.h"
#include "Game/Minigames/ClosetSort/ShelfDto.h"
#include "Game/Minigames/ClosetSort/ShelfElement.h"
#include "Game/Minigames/ClosetSort/ShelfModel.h"
#include "Utilities/Vector2Int.h"

namespace parlor::closetsort {

// The board of one closet-sort level while it is played, and every rule of the game: swapping,
// runs of three, shelves falling onto the ones below, boxes opening, solved and failed. A plain
// value without engine parts: copying it copies the board, which a solver may do freely (the
// fixed layout is shared between copies, only the cells are copied).
//
// Taps address a cell as (shelf index, cell index); matches, falls and reveals are reported by
// the shelf's grid position and the cell index.
class ClosetSortLevelModel final : public ILevelModel {
public:
    // The grid every shelf stands in: rows 0 (top) to GridRows - 1, the rows searched for a cell
    // below, and columns 0 to GridColumns - 1, more than a screen shows side by side.
    static constexpr int GridRows = 8;
    static constexpr int GridColumns = 16;

    // Throws std::invalid_argument for an unknown shelf kind, cell kind or item, a shelf with a
    // cell outside the grid, two shelves at one grid position, or two shelves covering one grid
    // cell.
    explicit ClosetSortLevelModel(const std::vector<ShelfDto>& shelves);

    const std::vector<ShelfModel>& Shelves() const { return _shelves; }
    bool IsValidIndex(int shelfIndex) const { return shelfIndex >= 0 && shelfIndex < static_cast<int>(_shelves.size()); }

    // True when the cell holds an item the player may pick (a visible item on a Normal shelf),
    // returned in `item`. shelfIsInteractable: the shelf is Normal (false for an invalid shelf).
    bool TrySelectItem(Vector2Int address, ShelfElement& item, bool& shelfIsInteractable) const;
    // Swaps the picked item with the target cell (an item or an empty cell of a Normal shelf),
    // then clears runs, lets shelves fall and repeats while falls make new runs. movesData gets
    // the steps in order; replaced is the target's former content. False, nothing changed, when
    // the move is refused.
    bool MoveFromTo(Vector2Int from, Vector2Int to, std::vector<MoveData>& movesData, ShelfElement& replaced,
                    bool& toShelfIsInteractable);

    // For each shelf that can fall, where each of its cells lands, in cell order.
    const std::map<Vector2Int, std::vector<FromToData>>& FallTable() const { return _layout->ShelfFallData; }

    // Every shelf of every kind is empty.
    bool IsLevelSolved() const override;
    // No way is left to make a run of three or to let a shelf fall.
    bool IsLevelFailed() const override;
    bool CanPlay() const override { return !IsLevelSolved() && !IsLevelFailed(); }

    friend bool operator==(const ClosetSortLevelModel& a, const ClosetSortLevelModel& b) { return a._shelves == b._shelves; }

private:
    ShelfModel& ShelfAt(Vector2Int position) { return _shelves[static_cast<std::size_t>(_layout->ShelvesDict.at(position))]; }
    const ShelfModel& ShelfAt(Vector2Int position) const {
        return _shelves[static_cast<std::size_t>(_layout->ShelvesDict.at(position))];
    }
    const ShelfElement& CellAt(const CellData& cell) const;

    bool CheckMatches(MoveData& moveData);
    void ApplyCascade(MoveData& moveData);
    bool TryDoFall(const ShelfModel& shelf, MoveData& moveData);
    void ProceedLogic(std::vector<MoveData>& movesData);

    // What never changes during a level: shelves never move or change kind.
    struct Layout {
        // Shelf grid position -> shelf index; indices keep a copied board self-contained.
        std::map<Vector2Int, int> ShelvesDict;
        // Covered grid cell -> shelf index.
        std::map<Vector2Int, int> GridPosToShelf;
        std::map<Vector2Int, std::vector<FromToData>> ShelfFallData;
    };

    std::vector<ShelfModel> _shelves;
    std::shared_ptr<const Layout> _layout;
};

}  // namespace parlor::closetsort
