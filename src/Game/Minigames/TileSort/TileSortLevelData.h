#pragma once

#include <optional>
#include <vector>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Minigames/TileSort/TileData.h"
#include "Game/Minigames/TileSort/TileShape.h"
#include "Utilities/Vector2Int.h"

namespace parlor::tilesort {

// A tile-sort level file: its tiles in any order (the grid sorts them), the shapes its Random
// tiles may take and a nominal grid size no rule reads. The base's seed seeds the Random fill.
class TileSortLevelData : public AbstractMiniGameLevelData {
public:
    static constexpr Vector2Int DefaultGridSize{13, 15};

    // A record for the level reader to fill; the level's GUID comes from the file.
    TileSortLevelData();
    explicit TileSortLevelData(const Guid& levelId);

    // The base's members, then "grid_size", "random_shapes" and "tiles"; a missing member keeps
    // its value.
    void ReadJson(const nlohmann::json& json) override;
    void WriteJson(nlohmann::json& json) const override;

    Vector2Int GridSize = DefaultGridSize;
    // Absent, null or empty: every icon.
    std::optional<std::vector<TileShape>> RandomShapes;
    std::vector<TileData> Tiles;
    // False for a file without "tiles": a level with nothing to play, refused rather than won.
    bool HasTiles = true;
};

}  // namespace parlor::tilesort
