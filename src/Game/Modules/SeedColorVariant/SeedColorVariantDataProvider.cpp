/*
 * Answers whether a colour variant applies to a level attempt and which one was last recorded. The
 * first answer combines the config singleton with SeedColorVariantRules; the second comes from the
 * record in the save. A missing service, config or save gives a negative or empty answer.
 */
#include "Game/Modules/SeedColorVariant/SeedColorVariantDataProvider.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantConfig.h"
#include "Game/Modules/SeedColorVariant/SeedColorVariantRules.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void SeedColorVariantDataProvider::UpdateContainers() {
    // Without the service the container is cleared, so Model returns null.
    _gameMetaModelContainer = _modelContainerService ? _modelContainerService->GetContainer<GameMetaModelContainer>() : nullptr;
}

SeedColorVariantConfig* SeedColorVariantDataProvider::GetConfig() const {
    return _configService ? _configService->GetConfigSingleton<SeedColorVariantConfig>() : nullptr;
}

const SeedColorVariantModel* SeedColorVariantDataProvider::Model() const {
    // Points into the held container, so it should be fetched again after UpdateContainers.
    return _gameMetaModelContainer ? &_gameMetaModelContainer->SeedColorVariantModel : nullptr;
}

bool SeedColorVariantDataProvider::IsVariantActive(MiniGameType miniGameType, std::int32_t currentLevel,
                                                   std::int32_t attemptCount) const {
    const SeedColorVariantConfig* config = GetConfig();
    if (!config) return false;
    // The entry is null when the config has none for this mini-game; the rules receive that null
    // along with the global switch.
    return SeedColorVariantRules::IsActive(config->VariantEnabled, GetEntry(config, miniGameType), currentLevel, attemptCount);
}

const MiniGameSeedColorVariant* SeedColorVariantDataProvider::GetEntry(const SeedColorVariantConfig* config,
                                                                       MiniGameType miniGameType) {
    if (!config) return nullptr;
    // If a mini-game is listed twice, the first entry wins.
    for (const MiniGameSeedColorVariant& entry : config->MiniGameSeedColorVariants)
        if (entry.MiniGameType == miniGameType) return &entry;
    return nullptr;
}

std::optional<std::string> SeedColorVariantDataProvider::TryGetAppliedColorVariant(const Guid& levelId,
                                                                                  std::int32_t attemptNumber) const {
    const SeedColorVariantModel* model = Model();
    // The save keeps one record, so both level and attempt must match: a record for attempt 2
    // gives nothing when asked about attempt 3. Empty map pairs also count as no variant.
    if (!model || model->LastVariantLevelId.Value() != levelId || model->LastVariantAttemptNumber != attemptNumber ||
        model->LastVariantMapPairs.empty())
        return std::nullopt;
    return model->LastVariantMapPairs;
}

}  // namespace parlor
