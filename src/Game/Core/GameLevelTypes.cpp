#include "Game/Core/GameLevelTypes.h"

#include "Game/Minigames/ClosetSort/ClosetSortLevelReader.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelReader.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/TileSort/TileSortLevelReader.h"
#include "Services/JsonConfigService/LevelTypeMap.h"

namespace parlor {

void GameLevelTypes::RegisterAll(LevelTypeMap& map) {
    map.RegisterNotBuilt(MiniGameType::TableSort, "TableSortLevelData");
    // Column sort and ColumnSortExt share ColumnSortLevelData; each has a folder of its own.
    columnsort::ColumnSortLevelReader::Register(map);
    closetsort::ClosetSortLevelReader::Register(map);
    tilesort::TileSortLevelReader::Register(map);
    map.Register<liquidsort::LiquidSortLevelData>(MiniGameType::LiquidSort);
    map.RegisterNotBuilt(MiniGameType::ArrowsAway, "ARALevelData");
    map.RegisterNotBuilt(MiniGameType::CaptureCat, "CaptureCatLevelData");
    map.RegisterNotBuilt(MiniGameType::TripleMatch, "TRMLevelData");
}

}  // namespace parlor
