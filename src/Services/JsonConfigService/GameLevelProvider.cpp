/*
 * Finds a level's JSON file in the streaming assets and turns it into a new record through the
 * reader listed for its mini-game. The type is looked up first, so an unlisted type, or one
 * without a reader, ends the request before a file is touched. Each failure is logged and answered
 * with null.
 */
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
    // The template folder goes in front of the finished file name, so an empty parent leaves the
    // file directly in the type's folder.
    if (!parentTemplateId.IsEmpty()) name = subfolder + "_" + parentTemplateId.ToString('D') + "/" + name;
    return _folderPath + "/" + subfolder + "/" + name;
}

std::shared_ptr<IMiniGameLevelData> GameLevelProvider::GetLevelData(const Guid& levelId, MiniGameType miniGameType,
                                                                    const Guid& parentTemplateId) const {
    const LevelTypeMap::Entry* entry = _levelTypes.Find(miniGameType);
    const std::string_view typeName = MiniGameTypeName(miniGameType);
    if (!entry) {
        ELog::LogError(fmt::format("[GameLevelProvider] Unknown minigame type: {}",
                                   typeName.empty() ? std::to_string(static_cast<int>(miniGameType)) : std::string(typeName)));
        return nullptr;
    }
    // Without this check the empty std::function would throw std::bad_function_call below and be
    // logged as a file that failed to deserialize.
    if (!entry->Read) {
        ELog::LogError(fmt::format("[GameLevelProvider] {} levels cannot be read yet: their level class {} is not built",
                                   typeName, entry->ClassName));
        return nullptr;
    }

    const std::string path = LevelFilePath(levelId, miniGameType, parentTemplateId);
    const auto text = StreamingAssetsFileUtil::TryReadStreamingAsset(path);
    if (!text || text->empty()) {
        ELog::LogError(fmt::format("[GameLevelProvider] Level file not found: {}/{}", typeName, levelId.ToString('D')));
        return nullptr;
    }
    // Covers the reader as well as the parser: a record refused for naming another game ends here
    // too, as a logged error and null.
    try {
        return entry->Read(nlohmann::json::parse(*text));
    } catch (const std::exception& e) {
        ELog::LogError(fmt::format("[GameLevelProvider] Failed to deserialize level {}: {} (file {})", levelId.ToString('D'),
                                   e.what(), path));
        return nullptr;
    }
}

}  // namespace parlor
