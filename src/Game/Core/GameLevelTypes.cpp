#include "Game/Core/GameLevelTypes.h"

#include "Services/JsonConfigService/LevelTypeMap.h"

namespace parlor {

void GameLevelTypes::RegisterAll(LevelTypeMap& map) {
    map.RegisterNotBuilt(MiniGameType::TableSort, "TableSortLevelData");
    map.RegisterNotBuilt(MiniGameType::ColumnSort, "ColumnSortLevelData");
    map.RegisterNotBuilt(MiniGameType::ClosetSort, "ClosetSortLevelData");
    map.RegisterNotBuilt(MiniGameType::TileSort, "TileSortLevelData");
    // Same class as column sort; its files lie in a folder of its own.
    map.RegisterNotBuilt(MiniGameType::ColumnSortExt, "ColumnSortLevelData");
    map.RegisterNotBuilt(MiniGameType::LiquidSort, "LiquidSortLevelData");
    map.RegisterNotBuilt(MiniGameType::ArrowsAway, "ARALevelData");
    map.RegisterNotBuilt(MiniGameType::CaptureCat, "CaptureCatLevelData");
    map.RegisterNotBuilt(MiniGameType::TripleMatch, "TRMLevelData");
}

}  // namespace parlor
