/*
 * Hooks tile-sort levels into the level type map: registration pairs the record type with a check
 * that hands a level to the validator and lets its exception pass through.
 */
#include "Game/Minigames/TileSort/TileSortLevelReader.h"

#include "Game/Minigames/TileSort/TileSortLevelData.h"
#include "Game/Minigames/TileSort/TileSortLevelValidator.h"
#include "Services/JsonConfigService/LevelTypeMap.h"

namespace parlor::tilesort {

void TileSortLevelReader::ThrowIfInvalid(const TileSortLevelData& level) { TileSortLevelValidator::ThrowIfInvalid(level); }

void TileSortLevelReader::Register(LevelTypeMap& levelTypes) {
    levelTypes.Register<TileSortLevelData>(MiniGameType::TileSort, &TileSortLevelReader::ThrowIfInvalid);
}

}  // namespace parlor::tilesort
