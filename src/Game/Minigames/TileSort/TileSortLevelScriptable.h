#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelBaseScriptable.h"
#include "Game/Minigames/TileSort/TileData.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "Game/Minigames/TileSort/TileSortLevelRandomShapes.h"

namespace parlor::tilesort {

// A tile-sort level as the level editor keeps it: its tiles and, maybe, a shared icon set.
class TileSortLevelScriptable final : public MiniGameLevelBaseScriptable<TileSortLevelData> {
public:
    TileSortLevelScriptable(std::string levelId, std::string physicalLevelId, std::shared_ptr<const TileSortLevelRandomShapes> randomShapes,
                            std::vector<TileData> tiles, std::optional<TutorialFlowConfigReference> tutorial = std::nullopt);

    const std::shared_ptr<const TileSortLevelRandomShapes>& RandomShapes() const { return _randomShapes; }
    const std::vector<TileData>& Tiles() const { return _tiles; }

    // A new record under a fresh GUID with copies of the tiles and of the icon set's list (an
    // empty list without one), so no record can change the asset or another record.
    std::shared_ptr<TileSortLevelData> ToLevelData() const override;

private:
    std::shared_ptr<const TileSortLevelRandomShapes> _randomShapes;
    std::vector<TileData> _tiles;
};

}  // namespace parlor::tilesort
