#include "Game/Minigames/TileSort/TileSortLevelReader.h"

#include <memory>

#include "Game/Minigames/TileSort/TileGrid.h"
#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "Services/JsonConfigService/LevelTypeMap.h"

namespace parlor::tilesort {

void TileSortLevelReader::ThrowIfInvalid(const TileSortLevelData& level) {
    // The board the game would build; only its refusal matters here.
    (void)TileGrid::CreateForLevel(std::make_shared<TileSortLevelData>(level));
}

void TileSortLevelReader::Register(LevelTypeMap& levelTypes) {
    levelTypes.Register<TileSortLevelData>(MiniGameType::TileSort, &TileSortLevelReader::ThrowIfInvalid);
}

}  // namespace parlor::tilesort
