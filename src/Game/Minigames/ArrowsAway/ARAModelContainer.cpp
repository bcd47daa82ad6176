/*
 * Answers the arrows-away level-data queries from LevelData, where a null pointer means no data
 * and no time limit.
 */
#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"

#include "Game/Minigames/ArrowsAway/Levels/ARALevelData.h"

namespace parlor::arrowsaway {

const IMiniGameLevelData* ARAModelContainer::LevelDataInterface() const { return LevelData.get(); }

bool ARAModelContainer::IsTimeBasedLevel() const { return LevelData && LevelData->TimeLimit > 0; }

}  // namespace parlor::arrowsaway
