#pragma once

#include <string>
#include <vector>

#include "Game/Minigames/TileSort/TileGrid.h"
#include "TileSortSolver.h"

namespace parlor::test {

// Taps a solver's line on the board through the grid. Empty when every tap is taken and the last
// leaves the level solved; otherwise what went wrong, and where.
inline std::string ReplayTileSortToSolve(tilesort::TileGrid board, const std::vector<tilesort::TileSortSolver::Move>& moves) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!board.CanPlay()) return "the level ended before tap " + std::to_string(i);
        if (!tilesort::TileSortSolver::Tap(board, moves[i].Tile))
            return "tap " + std::to_string(i) + " (tile " + std::to_string(moves[i].Tile) + ") refused";
    }
    return board.IsLevelSolved() ? std::string() : std::string("the board is not solved after the last tap");
}

}  // namespace parlor::test
