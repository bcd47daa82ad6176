/*
 * Answers play-on lookups by walking the config's offers from front to back, so the first match
 * wins when offers repeat. The config is fetched again on each call and nothing is cached here.
 */
#include "Game/Modules/PlayOn/PlayOnDataProvider.h"

#include "Game/Modules/PlayOn/PlayOnConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

PlayOnConfig* PlayOnDataProvider::GetConfig() const {
    return _configService ? _configService->GetConfigSingleton<PlayOnConfig>() : nullptr;
}

// The result points into the config's own vector, so it is good only until that vector changes.
const PlayOnBoosterEntry* PlayOnDataProvider::GetPlayOnConfig(MiniGameType miniGameType, MiniGameFailReason failReason) const {
    const PlayOnConfig* config = GetConfig();
    if (!config) return nullptr;
    for (const PlayOnBoosterEntry& entry : config->PlayOnBoosters)
        if (entry.MiniGameType == miniGameType && entry.FailReason == failReason) return &entry;
    return nullptr;
}

// An offer for another booster is passed over, so this can read a later entry than the one
// GetPlayOnConfig returns.
std::optional<std::int32_t> PlayOnDataProvider::GetMaxUsesPerLevel(MiniGameType miniGameType, MiniGameFailReason failReason,
                                                                    const BoosterConfig* boosterConfig) const {
    const PlayOnConfig* config = GetConfig();
    if (!config) return std::nullopt;
    for (const PlayOnBoosterEntry& entry : config->PlayOnBoosters)
        if (entry.MiniGameType == miniGameType && entry.FailReason == failReason && entry.BoosterConfig == boosterConfig)
            return entry.MaxUsesPerAttempt;
    return std::nullopt;
}

}  // namespace parlor
