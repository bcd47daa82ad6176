#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"

#include <set>
#include <stdexcept>
#include <string>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/MinigameCollectionConfig.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/JsonConfigService/JsonConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void LevelProgressionDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

std::int32_t LevelProgressionDataProvider::TotalLevelsWon() const {
    return _gameMetaModelContainer ? _gameMetaModelContainer->LevelProgressionModel.TotalLevelsWon : 0;
}

MinigameCollectionConfig* LevelProgressionDataProvider::GetMinigameCollectionConfig() const {
    return _configService->GetConfigSingleton<MinigameCollectionConfig>();
}

std::vector<MinigameConfig*> LevelProgressionDataProvider::GetBaseMinigameConfigs() const {
    std::vector<MinigameConfig*> configs;
    const MinigameCollectionConfig* collection = GetMinigameCollectionConfig();
    if (!collection) return configs;
    for (const auto& reference : collection->Minigames)
        if (MinigameConfig* config = reference.Get(_configService)) configs.push_back(config);
    return configs;
}

MinigameConfig* LevelProgressionDataProvider::GetMinigameConfig(MiniGameType type) const {
    for (MinigameConfig* config : GetBaseMinigameConfigs())
        if (config->MiniGameType == type) return config;
    return nullptr;
}

std::string LevelProgressionDataProvider::MinigameCollectionProblem() const {
    const MinigameCollectionConfig* collection = GetMinigameCollectionConfig();
    if (!collection) return "no mini-game collection is loaded";
    std::set<MiniGameType> seen;
    for (std::size_t i = 0; i < collection->Minigames.size(); ++i) {
        MinigameConfig* config = nullptr;
        if (!_configService->TryGetConfig(collection->Minigames[i].Id(), config))
            return "entry " + std::to_string(i) + " of the collection names no loaded mini-game config";
        if (!seen.insert(config->MiniGameType).second)
            return "two configs of the collection are for " + std::string(MiniGameTypeName(config->MiniGameType));
    }
    return "";
}

LevelProgressionSequenceModel* LevelProgressionDataProvider::GetMinigameProgression(MiniGameType type) const {
    return _gameMetaModelContainer ? _gameMetaModelContainer->LevelProgressionModel.Find(type) : nullptr;
}

std::int32_t LevelProgressionDataProvider::GetLevelIndex(MiniGameType type) const {
    const LevelProgressionSequenceModel* progression = GetMinigameProgression(type);
    if (!progression)
        throw std::logic_error("No level progression for " + std::string(MiniGameTypeName(type)));
    return progression->CurrentLevelIndex;
}

std::vector<MiniGameType> LevelProgressionDataProvider::GetUnlockedMinigames() const {
    std::vector<MiniGameType> unlocked;
    if (!_gameMetaModelContainer) return unlocked;
    for (const LevelProgressionSequenceModel& model : _gameMetaModelContainer->LevelProgressionModel.LevelSequenceModels())
        if (model.SequenceState == LevelSequenceState::Unlocked) unlocked.push_back(model.MiniGameType);
    return unlocked;
}

std::optional<MiniGameType> LevelProgressionDataProvider::GetNextLockedMinigame() const {
    for (const MinigameConfig* config : GetBaseMinigameConfigs()) {
        const LevelProgressionSequenceModel* progression = GetMinigameProgression(config->MiniGameType);
        if (progression && progression->SequenceState == LevelSequenceState::Locked) return config->MiniGameType;
    }
    return std::nullopt;
}

const LevelSequenceData* LevelProgressionDataProvider::GetSequenceData(MiniGameType type) const {
    const MinigameConfig* config = GetMinigameConfig(type);
    return config ? &_jsonConfigService->GetNamedLevelSequence(config->SequenceName) : nullptr;
}

}  // namespace parlor
