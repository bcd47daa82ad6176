#include "Game/Minigames/ClosetSort/ClosetSortLevelReader.h"

#include "Game/Minigames/ClosetSort/ClosetSortLevelData.h"
#include "Game/Minigames/ClosetSort/ClosetSortLevelModel.h"
#include "Services/JsonConfigService/LevelTypeMap.h"

namespace parlor::closetsort {

void ClosetSortLevelReader::ThrowIfInvalid(const ClosetSortLevelData& level) {
    [[maybe_unused]] const ClosetSortLevelModel board(level.Shelves);
}

void ClosetSortLevelReader::Register(LevelTypeMap& levelTypes) {
    levelTypes.Register<ClosetSortLevelData>(MiniGameType::ClosetSort, &ClosetSortLevelReader::ThrowIfInvalid);
}

}  // namespace parlor::closetsort
