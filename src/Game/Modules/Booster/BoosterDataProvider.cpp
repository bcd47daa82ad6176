/*
 * Answers booster queries from two sources: the loaded configs say what a game offers, the meta
 * model container says what was used. UpdateContainers fetches the container that the usage
 * queries read through Model(); without it they report zero or an empty map.
 */
#include "Game/Modules/Booster/BoosterDataProvider.h"

#include <algorithm>

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void BoosterDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService ? _modelContainerService->GetContainer<GameMetaModelContainer>() : nullptr;
}

const BoosterModel* BoosterDataProvider::Model() const {
    // Points into the container, so don't keep the result across UpdateContainers, which may drop
    // the container it belongs to.
    return _gameMetaModelContainer ? &_gameMetaModelContainer->BoosterModel : nullptr;
}

std::vector<BoosterConfig*> BoosterDataProvider::GetBoostersForMinigame(MiniGameType type) const {
    std::vector<BoosterConfig*> offered;
    if (!_configService) return offered;
    for (BoosterConfig* config : _configService->GetConfigs<BoosterConfig>())
        if (config->IsOfferedIn(type)) offered.push_back(config);
    std::sort(offered.begin(), offered.end(), [](const BoosterConfig* a, const BoosterConfig* b) { return a->SortOrder < b->SortOrder; });
    return offered;
}

std::int32_t BoosterDataProvider::GetCurrentBoosterUsedAmount(const BoosterConfig& config) const {
    const BoosterModel* model = Model();
    if (!model) return 0;
    // Uses are counted under the config's own id, not its resource's.
    const auto it = model->BoosterUsageDict.find(SerializableGuid(config.Id()));
    return it == model->BoosterUsageDict.end() ? 0 : it->second;
}

std::map<std::string, std::int32_t> BoosterDataProvider::GetBoosterUsageSummary() const {
    std::map<std::string, std::int32_t> summary;
    const BoosterModel* model = Model();
    if (!model || !_configService) return summary;
    for (const auto& [id, uses] : model->BoosterUsageDict) {
        BoosterConfig* config = nullptr;
        // The asset name is the key, so configs need distinct names for each count to appear.
        if (_configService->TryGetConfig(id.Value(), config)) summary[config->Name()] = uses;
    }
    return summary;
}

}  // namespace parlor
