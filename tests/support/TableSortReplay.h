#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "tools/tablesort/TableSortBoard.h"
#include "tools/tablesort/TableSortSolver.h"

namespace parlor::test {

// Plays a solver's taps on the board through the game's model and path finder. Empty when every
// tap is accepted with a way for its muffin to leave, the level never ends on the way and the
// last tap solves it without filling the panel; otherwise what went wrong, and where.
inline std::string ReplayTableSortToWin(tablesort::TableSortBoard board, const std::vector<tablesort::TableSortSolver::Move>& moves) {
    std::vector<Vector2Int> route;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Vector2Int cell = moves[i].Cell;
        if (!board.Level().CanPlay()) return fmt::format("the level ended before tap {}", i);
        if (!board.Tap(cell, &route)) return fmt::format("tap {} ({}, {}) refused", i, cell.x, cell.y);
        if (route.empty()) return fmt::format("tap {} ({}, {}) left its muffin no way out", i, cell.x, cell.y);
    }
    if (board.IsLevelFailed()) return "the panel is full after the last tap";
    return board.IsLevelSolved() ? std::string() : std::string("the board is not solved after the last tap");
}

}  // namespace parlor::test
