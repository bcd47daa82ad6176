#pragma once

#include <string>
#include <vector>

#include "Game/Core/Analytics/MiniGameLevelDataAnalyticsBase.h"

namespace parlor::tilesort {

class TileGrid;

// Tile sort's level-start parameters, taken from the board when built: "tileSortTotalTiles",
// "tileSortUniqueSets" (icon counts in order of first appearance) and "tileSortLayers" (the
// highest layer + 1). No obstacles, nothing at the end.
class TileSortLevelDataAnalytics : public MiniGameLevelDataAnalyticsBase {
public:
    explicit TileSortLevelDataAnalytics(const TileGrid& grid);

    int TotalTiles() const { return _totalTiles; }
    int Layers() const { return _layers; }
    const std::string& UniqueSets() const { return _uniqueSets; }

protected:
    void AddLevelStartParams(AnalyticsParameters& parameters) override;
    bool TryCreateObstacles(std::vector<std::string>&) override { return false; }

private:
    int _totalTiles = 0;
    int _layers = 0;
    std::string _uniqueSets;
};

}  // namespace parlor::tilesort
