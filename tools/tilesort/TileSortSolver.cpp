#include "TileSortSolver.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Game/Core/DepthFirstSearch.h"

namespace parlor::tilesort {

namespace {

struct Candidate {
    TileSortSolver::Move Move;
    int Score = 0;
};

// The taps the board allows, likeliest to win first: completing a triple, then pairing, then
// what frees the most tiles below. The order only steers the search.
void ListMoves(const TileGrid& board, std::vector<Candidate>& moves) {
    moves.clear();
    const std::vector<Tile*> tappable = board.GetCollectibleTiles();
    const int inTray = board.GetTrayTilesCount();
    for (const Tile* tile : tappable) {
        // A twin (same shape and kind, covering nothing) of a tile already listed leads where that one leads.
        const bool twin = tile->Children.empty() && std::ranges::any_of(moves, [&](const Candidate& c) {
                              const Tile* listed = board.FindTile(c.Move.Tile);
                              return listed->Shape == tile->Shape && listed->Type == tile->Type && listed->Children.empty();
                          });
        if (twin) continue;
        const int waiting = board.Tray().CountOf(tile->Shape);
        int score = 0;
        if (waiting == 2) score += 1000;
        else if (waiting == 1) score += 300;
        else if (inTray >= TileTray::DefaultTraySize - 3) score -= 200;  // a new shape in a tray filling up
        int freed = 0;
        for (const Tile* below : tile->Children) freed += below->Parents.size() == 1 ? 1 : 0;
        score += 40 * freed + 5 * static_cast<int>(tile->Children.size());
        if (waiting == 0) {
            // Another tappable one of the shape makes a start worth more.
            const auto others = std::ranges::count_if(tappable, [&](const Tile* t) { return t != tile && t->Shape == tile->Shape; });
            score += 60 * static_cast<int>(std::min<std::ptrdiff_t>(others, 2));
        }
        moves.push_back({{tile->Id}, score});
    }
    std::ranges::stable_sort(moves, [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
}

// Tile sort's boards for the shared search.
struct TileSortSearch {
    std::size_t TileCount = 0;
    static void ListMoves(const TileGrid& board, std::vector<Candidate>& moves) { parlor::tilesort::ListMoves(board, moves); }
    static bool Play(TileGrid& board, const TileSortSolver::Move& move) { return TileSortSolver::Tap(board, move.Tile); }
    static bool IsSolved(const TileGrid& board) { return board.IsLevelSolved(); }
    static bool IsFailed(const TileGrid& board) { return board.IsLevelFailed(); }
    std::size_t KeySize() const { return (TileCount + 7) / 8; }
    // One bit a tile still on the board.
    void WriteKey(const TileGrid& board, std::uint8_t* key) const {
        std::fill(key, key + KeySize(), std::uint8_t{0});
        for (const Tile* tile : board.AllTiles()) key[tile->Id / 8] |= static_cast<std::uint8_t>(1u << (tile->Id % 8));
    }
    // The tiles, the cell lists and each tile's cover lists as they are: a tall pile links every
    // tile to all below it, far past any fixed share per tile.
    std::size_t BoardBytes(const TileGrid& board) const {
        std::size_t bytes = sizeof(TileGrid) + TileCount * (sizeof(Tile) + sizeof(void*) + 4 * sizeof(Tile*) + 96);
        for (const Tile* tile : board.AllTiles()) bytes += (tile->Children.capacity() + tile->Parents.capacity()) * sizeof(Tile*);
        return bytes;
    }
};

}  // namespace

bool TileSortSolver::Tap(TileGrid& board, int tileId) {
    Tile* tile = board.FindTile(tileId);
    if (!tile || !tile->IsClickable()) return false;
    bool matched = false;
    if (!board.TryAddTileToTray(*tile, TileGrid::MatchCount, matched)) return false;
    board.RemoveTile(*tile);
    return true;
}

TileSortSolver::Result TileSortSolver::Solve(const TileGrid& board, const Options& options) {
    int highestId = -1;
    for (const Tile* tile : board.AllTiles()) highestId = std::max(highestId, tile->Id);
    TileSortSearch search{static_cast<std::size_t>(highestId + 1)};
    return DepthFirstSearch<TileGrid, Candidate>(board, options, search);
}

}  // namespace parlor::tilesort
