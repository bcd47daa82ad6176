/*
 * Holds a level's editable parts and turns them into a level record on request. Two calls give two
 * separate records with different GUIDs, neither derived from the level id strings.
 */
#include "Game/Minigames/TileSort/TileSortLevelScriptable.h"

#include <utility>

namespace parlor::tilesort {

TileSortLevelScriptable::TileSortLevelScriptable(std::string levelId, std::string physicalLevelId,
                                                 std::shared_ptr<const TileSortLevelRandomShapes> randomShapes, std::vector<TileData> tiles,
                                                 std::optional<TutorialFlowConfigReference> tutorial)
    : MiniGameLevelBaseScriptable(std::move(levelId), std::move(physicalLevelId), std::move(tutorial)),
      _randomShapes(std::move(randomShapes)),
      _tiles(std::move(tiles)) {}

std::shared_ptr<TileSortLevelData> TileSortLevelScriptable::ToLevelData() const {
    auto level = std::make_shared<TileSortLevelData>(Guid::NewGuid());
    // Without an icon set the member holds an empty list rather than no value; both mean every
    // icon.
    level->RandomShapes = _randomShapes ? _randomShapes->Shapes() : std::vector<TileShape>{};
    level->Tiles = _tiles;
    return level;
}

}  // namespace parlor::tilesort
