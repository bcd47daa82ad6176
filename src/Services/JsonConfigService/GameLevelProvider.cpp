#include "Services/JsonConfigService/GameLevelProvider.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Services/JsonConfigService/LevelTypeMap.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/StreamingAssetsFileUtil.h"

namespace parlor {

GameLevelProvider::GameLevelProvider(std::string folderPath, const LevelTypeMap& levelTypes)
    : _folderPath(std::move(folderPath)), _levelTypes(levelTypes) {}

std::string GameLevelProvider::LevelFilePath(const Guid& levelId, MiniGameType miniGameType, const Guid& parentTemplateId) const {
    const std::string subfolder(MiniGameTypeName(miniGameType));
    std::string name = subfolder + "_" + levelId.ToString('D') + ".json";
    if (!parentTemplateId.IsEmpty()) name = subfolder + "_" + parentTemplateId.ToString('D') + "/" + name;
    return _folderPath + "/" + subfolder + "/" + name;
}

std::optional<std::string> GameLevelProvider::TryReadLevelFile(const Guid& levelId, MiniGameType miniGameType,
                                                              const Guid& parentTemplateId) const {
    return StreamingAssetsFileUtil::TryReadStreamingAsset(LevelFilePath(levelId, miniGameType, parentTemplateId));
}

std::shared_ptr<IMiniGameLevelData> GameLevelProvider::GetLevelData(const Guid& levelId, MiniGameType miniGameType,
                                                                    const Guid& parentTemplateId) const {
    const LevelTypeMap::Reader* reader = _levelTypes.Find(miniGameType);
    const std::string_view typeName = MiniGameTypeName(miniGameType);
    if (!reader) {
        ELog::LogError(fmt::format("[GameLevelProvider] Unknown minigame type: {}",
                                   typeName.empty() ? std::to_string(static_cast<int>(miniGameType)) : std::string(typeName)));
        return nullptr;
    }

    const auto text = TryReadLevelFile(levelId, miniGameType, parentTemplateId);
    if (!text || text->empty()) {
        ELog::LogError(fmt::format("[GameLevelProvider] Level file not found: {}/{}", typeName, levelId.ToString('D')));
        return nullptr;
    }
    try {
        return (*reader)(nlohmann::json::parse(*text));
    } catch (const std::exception& e) {
        ELog::LogError(fmt::format("[GameLevelProvider] Failed to deserialize level {}: {}", levelId.ToString('D'), e.what()));
        return nullptr;
    }
}

}  // namespace parlor
