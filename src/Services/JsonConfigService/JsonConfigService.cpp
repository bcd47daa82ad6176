/*
 * Serves level sequences through cached file handles and levels through a GameLevelProvider. Init
 * takes the crash reporter and Activate sets the configs path and creates the provider, so both
 * must run before a request. A level is reached from a sequence entry, with one more read when
 * that level lists served layouts.
 */
#include "Services/JsonConfigService/JsonConfigService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Contexts/ContextBase.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/JsonConfigService/GameLevelProvider.h"
#include "Services/JsonConfigService/JsonConfigFileHandle.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/StreamingAssetsFileUtil.h"

namespace parlor {

JsonConfigService::JsonConfigService() { _receivesUpdates = false; }

JsonConfigService::~JsonConfigService() = default;

void JsonConfigService::Init(ContextBase& context) { _crashlyticsService = &context.GetService<ICrashlyticsService>(); }

void JsonConfigService::Activate() {
    _configsPath = StreamingAssetsFileUtil::StreamingAssetsPath() + "/" + ConfigsBaseFolder;
    // The provider keeps a reference to _levelTypes, so types registered after activation are
    // found as well.
    _levelProvider = std::make_unique<GameLevelProvider>(_configsPath, _levelTypes);
}

const GameLevelProvider& JsonConfigService::Provider() const {
    if (!_levelProvider) throw std::logic_error("JsonConfigService: levels were requested before activation");
    return *_levelProvider;
}

const LevelSequenceData& JsonConfigService::GetNamedLevelSequence(const std::string& name) {
    Provider();  // the sequences path is known from activation on
    // The map owns each handle through a pointer, so a returned sequence stays in place when other
    // names are added later.
    auto& handle = _levelSequences[name];
    if (!handle) {
        handle = std::make_unique<JsonConfigFileHandle<LevelSequenceData>>(SequencesPath() + "/" + name + ".json",
                                                                          _crashlyticsService);
    }
    LevelSequenceData& sequence = handle->Get();
    // Set after loading, so the empty sequence of a broken file carries its name too.
    sequence.FileName = name;
    return sequence;
}

std::shared_ptr<IMiniGameLevelData> JsonConfigService::GetLevelData(int levelIndex, const LevelSequenceData& sequence,
                                                                    int seedIndex) {
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= sequence.Levels.size()) {
        ELog::LogError(fmt::format("[GameConfigService] Invalid level index: {}", levelIndex));
        return nullptr;
    }
    const LevelSequenceEntry& entry = sequence.Levels[static_cast<std::size_t>(levelIndex)];
    auto level = Provider().GetLevelData(entry.Id(), entry.MiniGameType);
    if (!level) return nullptr;

    const std::vector<Guid> layouts = level->ServedLayoutUuids();
    if (layouts.empty()) {
        level->SetServedLayoutCount(1);
        return level;
    }
    const int count = static_cast<int>(layouts.size());
    // C++ keeps the sign of the dividend in %, hence the second step: with 5 layouts, seed 7 gives
    // 2, while seed -1 gives -1, then 4, the last layout.
    const int index = ((seedIndex % count) + count) % count;
    // The sequence entry's id is the template here: it names the folder that holds the layout
    // files.
    auto layout = Provider().GetLevelData(layouts[static_cast<std::size_t>(index)], entry.MiniGameType, entry.Id());
    if (!layout) return nullptr;
    // The caller receives the layout and not the template, so the count has to be put on this
    // record.
    layout->SetServedLayoutCount(count);
    return layout;
}

std::shared_ptr<IMiniGameLevelData> JsonConfigService::GetLevelData(const Guid& levelId, MiniGameType miniGameType,
                                                                    const Guid& parentTemplateId) {
    return Provider().GetLevelData(levelId, miniGameType, parentTemplateId);
}

std::vector<std::string> JsonConfigService::DevOnlyGetAllSequenceNames() const {
    return StreamingAssetsFileUtil::GetStreamingAssetFileNames(SequencesRelativeFolder, ".json");
}

}  // namespace parlor
