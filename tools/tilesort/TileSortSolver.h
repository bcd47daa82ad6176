#pragma once

#include <string_view>

#include "Game/Core/DepthFirstSearch.h"
#include "Game/Core/SearchLimit.h"
#include "Game/Core/SolverStatus.h"
#include "Game/Minigames/TileSort/TileGrid.h"

namespace parlor::tilesort {

// Exact search for a winning order of taps on a tile-sort board. Every tap is made on a copy of
// the game's own TileGrid (the tray takes the tile, the board lets it go), and a board whose tray
// is full is a dead end, as the game ends the level there. A board is known by the tiles left on
// it: the tray holds, of each shape, the taken count modulo three, so that set says everything.
//
// Two tappable tiles of one shape that cover nothing lead to equal futures, so only the first is
// tried; nothing else is cut. Solved says a winning order exists; Unsolvable is claimed only after
// every reachable board was tried; when a budget or the depth limit stops the search first the
// answer is Unknown. Boosters are not counted on.
class TileSortSolver {
public:
    using Status = SolverStatus;
    using Limit = SearchLimit;

    struct Move {
        // The tapped tile's id (its index in the grid's order).
        int Tile = 0;
        friend bool operator==(const Move&, const Move&) = default;
    };

    using Options = DepthFirstSearchOptions;
    // For Solved the taps, in order.
    using Result = DepthFirstSearchResult<Move>;

    static Result Solve(const TileGrid& board, const Options& options);
    static Result Solve(const TileGrid& board) { return Solve(board, Options{}); }

    // Taps the tile on the board through the grid; false, the board unchanged, when it is not on
    // the board, covered, or the tray is full.
    static bool Tap(TileGrid& board, int tileId);

    static std::string_view StatusName(Status status) { return SolverStatusName(status); }
};

}  // namespace parlor::tilesort
