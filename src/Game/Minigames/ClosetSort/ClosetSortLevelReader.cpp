/*
 * Sends both routes to one rule set: a direct check calls the validator, and registration stores
 * that same validator function with the level data type under the closet-sort game type.
 */
#include "Game/Minigames/ClosetSort/ClosetSortLevelReader.h"

#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelValidator.h"
#include "Services/JsonConfigService/LevelTypeMap.h"

namespace parlor::closetsort {

void ClosetSortLevelReader::ThrowIfInvalid(const ClosetSortLevelData& level) { ClosetSortLevelValidator::ThrowIfInvalid(level); }

void ClosetSortLevelReader::Register(LevelTypeMap& levelTypes) {
    levelTypes.Register<ClosetSortLevelData>(MiniGameType::ClosetSort, &ClosetSortLevelValidator::ThrowIfInvalid);
}

}  // namespace parlor::closetsort
