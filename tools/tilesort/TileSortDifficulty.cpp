/*
 * Measures a board in one pass over its tiles, then weighs the counts into a single score.
 */
#include "TileSortDifficulty.h"

#include <algorithm>
#include <map>
#include <set>

namespace parlor::tilesort {

// An empty board has 0 layers, and the max keeps it from scoring -6.
int TileSortDifficulty::Score() const { return 2 * Triples + 3 * Shapes + 6 * std::max(0, Layers - 1) + 2 * PileTiles + Covered; }

TileSortDifficulty TileSortDifficulty::Of(const TileGrid& board) {
    TileSortDifficulty d;
    std::set<TileShape> shapes;
    std::map<Vector2Int, int> piles;  // stacked tiles by position
    for (const Tile* tile : board.AllTiles()) {
        shapes.insert(tile->Shape);
        if (!tile->IsClickable()) ++d.Covered;
        if (tile->IsStacked) ++piles[tile->Position];
    }
    d.Triples = static_cast<int>(board.AllTiles().size()) / TileGrid::MatchCount;
    d.Shapes = static_cast<int>(shapes.size());
    d.Layers = board.AllTiles().empty() ? 0 : board.GetHighestTileLayer() + 1;
    // The top tile is not counted: a pile of 3 adds 2, or 4 points.
    for (const auto& [position, count] : piles) d.PileTiles += count - 1;
    return d;
}

}  // namespace parlor::tilesort
