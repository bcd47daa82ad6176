/*
 * Counts a board once, in the constructor, and keeps plain numbers and a string, so tiles taken
 * later do not alter what AddLevelStartParams sends.
 */
#include "Game/Minigames/TileSort/Managers/TileSortLevelDataAnalytics.h"

#include <utility>

#include "Game/Minigames/TileSort/TileGrid.h"

namespace parlor::tilesort {

TileSortLevelDataAnalytics::TileSortLevelDataAnalytics(const TileGrid& grid) {
    _totalTiles = static_cast<int>(grid.AllTiles().size());
    _layers = grid.GetHighestTileLayer();
    // A list of pairs rather than a map, because the order of first appearance has to survive into
    // the string.
    std::vector<std::pair<TileShape, int>> counts;
    for (const Tile* tile : grid.AllTiles()) {
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == tile->Shape; });
        if (it == counts.end()) counts.emplace_back(tile->Shape, 1);
        else ++it->second;
    }
    _uniqueSets = DictToString(counts, [](TileShape shape) { return TileShapeName(shape); });
}

void TileSortLevelDataAnalytics::AddLevelStartParams(AnalyticsParameters& parameters) {
    parameters["tileSortTotalTiles"] = static_cast<std::int64_t>(_totalTiles);
    parameters["tileSortUniqueSets"] = _uniqueSets;
    // Layers count from 0, so a highest layer of 2 is sent as 3, while Layers() still returns 2.
    parameters["tileSortLayers"] = static_cast<std::int64_t>(_layers + 1);
}

}  // namespace parlor::tilesort
