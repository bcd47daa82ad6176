#pragma once

#include <memory>
#include <vector>

#include "Game/Minigames/TableSort/Managers/PathFinderManager.h"
#include "Game/Minigames/TableSort/Models/TableSortLevel.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tablesort {

// A table-sort board played by the game's own model and path finder without views: the level
// tools' view of a level. A tap runs what the game does when a muffin is tapped, in its order:
// the muffin into the panel, its cell emptied, then the dispensers beside that cell refill their
// targets and, only when none did, the muffins and mystery boxes that gained a way out become
// tappable (boxes open). A copy is a whole, independent board, tappable state included.
class TableSortBoard {
public:
    // The launch: the level as built, with the path finder marking the reachable muffins.
    explicit TableSortBoard(const TableSortLevel& level);
    TableSortBoard(const TableSortBoard& other);
    TableSortBoard& operator=(const TableSortBoard& other);
    TableSortBoard(TableSortBoard&&) noexcept = default;
    TableSortBoard& operator=(TableSortBoard&&) noexcept = default;
    ~TableSortBoard() = default;

    const TableSortLevel& Level() const { return _state->Level; }
    PathFinderManager& Paths() const { return _state->Paths; }

    bool IsLevelSolved() const { return Level().IsLevelSolved(); }
    bool IsLevelFailed() const { return Level().IsLevelFailed(); }

    // The tap on the muffin at `position`. False, with the board unchanged, when the level has
    // ended, no cell is there, it is not a tappable muffin or its way out has closed since it
    // was marked. `route`, when given, gets the way the muffin's view leaves by, taken at the
    // tap before any dispenser refills.
    bool Tap(Vector2Int position, std::vector<Vector2Int>* route = nullptr);

private:
    struct State {
        TableSortLevel Level;
        PathFinderManager Paths;
    };

    // A new muffin from a dispenser next to `position`, if that dispenser's target is free.
    bool TrySpawnNeighbour(Vector2Int position);
    // Makes a muffin that gained a way out tappable, opening a mystery box.
    void UpdateNeighbour(Vector2Int position);

    // Held apart so the path finder's level stays where it was prepared.
    std::unique_ptr<State> _state;
};

}  // namespace parlor::tablesort
