#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/Minigames/ColumnSort/ColumnSortLevelModel.h"
#include "Game/Minigames/ColumnSort/ColumnSortSolver.h"

namespace parlor::test {

// Plays a solver's moves on the board through the game's own rules, after adding the extra rods
// the solver was allowed. Empty when every move is accepted, no board on the way is failed and
// the last one is solved; otherwise what went wrong, and where.
inline std::string ReplayToWin(columnsort::ColumnSortLevelModel board, const std::vector<columnsort::ColumnSortSolver::Move>& moves,
                               int extraRods = 0) {
    using namespace columnsort;
    for (int i = 0; i < extraRods; ++i) {
        int rodIndex = 0;
        int extraIndex = 0;
        RodDataModel rod;
        if (!board.TryAddExtraRod(rodIndex, extraIndex, rod)) return fmt::format("extra rod {} refused", i);
    }
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!board.CanPlay()) return fmt::format("the level ended before move {}", i);
        MoveData moveData;
        RodType rodType;
        if (!board.MoveFromTo(moves[i].From, moves[i].To, moveData, rodType))
            return fmt::format("move {} ({} to {}) refused", i, moves[i].From, moves[i].To);
    }
    return board.IsLevelSolved() ? std::string() : std::string("the board is not solved after the last move");
}

}  // namespace parlor::test
