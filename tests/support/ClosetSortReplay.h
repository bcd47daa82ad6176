#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Game/Minigames/ClosetSort/ClosetSortSolver.h"

namespace parlor::test {

// Plays a solver's moves on the board through the game's own rules. Empty when every move is
// accepted, no board on the way is failed and the last one is solved; otherwise what went wrong,
// and where.
inline std::string ReplayClosetSortToWin(closetsort::ClosetSortLevelModel board,
                                         const std::vector<closetsort::ClosetSortSolver::Move>& moves) {
    using namespace closetsort;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!board.CanPlay()) return fmt::format("the level ended before move {}", i);
        std::vector<MoveData> steps;
        ShelfElement replaced;
        bool interactable = false;
        if (!board.MoveFromTo(moves[i].From, moves[i].To, steps, replaced, interactable))
            return fmt::format("move {} ({}.{} to {}.{}) refused", i, moves[i].From.x, moves[i].From.y, moves[i].To.x, moves[i].To.y);
    }
    return board.IsLevelSolved() ? std::string() : std::string("the board is not solved after the last move");
}

}  // namespace parlor::test
