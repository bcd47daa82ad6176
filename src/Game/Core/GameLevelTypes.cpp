/*
 * Fills the level type map, pairing each mini-game type with its level data class and, for some, a
 * validator. Three calls leave the registration to the game's own level reader, so those pairings
 * are to be changed there.
 */
#include "Game/Core/GameLevelTypes.h"

#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelData.h"
#include "Game/Minigames/CaptureCat/Levels/CaptureCatLevelValidator.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"
#include "Game/Minigames/ArrowsAway/Levels/ARALevelValidator.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelReader.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelReader.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"
#include "Game/Minigames/TripleMatch/Levels/TRMLevelData.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelValidator.h"
#include "Game/Minigames/TileSort/TileSortLevelReader.h"
#include "Services/JsonConfigService/LevelTypeMap.h"

namespace parlor {

void GameLevelTypes::RegisterAll(LevelTypeMap& map) {
    // The validator is passed as a function pointer and is not run here, so registering checks no
    // level.
    map.Register<tablesort::TableSortLevelData>(MiniGameType::TableSort, &tablesort::TableSortLevelValidator::ThrowIfInvalid);
    // Column sort and ColumnSortExt share ColumnSortLevelData; each has a folder of its own.
    columnsort::ColumnSortLevelReader::Register(map);
    closetsort::ClosetSortLevelReader::Register(map);
    tilesort::TileSortLevelReader::Register(map);
    // No validator is given for this type, so a level rule added for it needs a second argument
    // here, as for table sort.
    map.Register<liquidsort::LiquidSortLevelData>(MiniGameType::LiquidSort);
    map.Register<arrowsaway::ARALevelData>(MiniGameType::ArrowsAway, &arrowsaway::ARALevelValidator::ThrowIfInvalid);
    map.Register<capturecat::CaptureCatLevelData>(MiniGameType::CaptureCat, &capturecat::CaptureCatLevelValidator::ThrowIfInvalid);
    // Also registered without a validator.
    map.Register<triplematch::TRMLevelData>(MiniGameType::TripleMatch);
}

}  // namespace parlor
