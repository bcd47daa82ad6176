/*
 * Parses a level into its record and validates it before handing it out, so a caller of Read gets
 * no level that was refused.
 */
#include "Game/Minigames/ColumnSort/ColumnSortLevelReader.h"

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelValidator.h"
#include "Services/JsonConfigService/LevelTypeMap.h"

namespace parlor::columnsort {

std::shared_ptr<ColumnSortLevelData> ColumnSortLevelReader::Read(const nlohmann::json& json) {
    auto level = std::make_shared<ColumnSortLevelData>();
    level->ReadJson(json);
    ColumnSortLevelValidator::ThrowIfInvalid(*level);
    return level;
}

void ColumnSortLevelReader::Register(LevelTypeMap& levelTypes) {
    // Both game types share one record type and one validator, so a rule added to the validator
    // applies to both.
    for (const MiniGameType type : {MiniGameType::ColumnSort, MiniGameType::ColumnSortExt})
        levelTypes.Register<ColumnSortLevelData>(type, &ColumnSortLevelValidator::ThrowIfInvalid);
}

}  // namespace parlor::columnsort
