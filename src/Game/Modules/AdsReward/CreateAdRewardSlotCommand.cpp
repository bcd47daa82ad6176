/*
 * Records the rewards offered for one ad slot in the save's model, provided a save exists and the
 * ad config is present and enabled. The check settles these conditions first, and the execute step
 * relies on it when it dereferences the model container.
 */
#include "Game/Modules/AdsReward/CreateAdRewardSlotCommand.h"

#include <algorithm>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"

namespace parlor {

void CreateAdRewardSlotCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
}

bool CreateAdRewardSlotCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const auto* config = _configService->GetConfigSingleton<AdServiceConfig>();
    // Without its config nothing says ads are on; no offer then.
    if (!config) {
        status.ReasonMessage = NoAdConfigMessage;
        return false;
    }
    if (!config->AdsEnabled) {
        status.ReasonMessage = AdsDisabledMessage;
        return false;
    }
    return true;
}

void CreateAdRewardSlotCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    auto& slots = _gameMetaModelContainer->AdsRewardModel.RewardedAdSlots;
    // The search keeps the list at one entry per slot id, which lookups by id elsewhere rely on.
    const auto held = std::find_if(slots.begin(), slots.end(), [&](const AdsRewardSlotEntry& s) { return s.SlotId == params.SlotId; });
    if (held != slots.end()) {
        // Error reporting is optional; without the service the old entry is still replaced.
        if (_crashlyticsService)
            _crashlyticsService->LogError(SlotAlreadyOccupiedTitle, "We already have a slot with id: " + AdRewardSlotIdName(params.SlotId));
        slots.erase(held);
    }
    // A replaced slot moves to the end: creating A again in [A, B] leaves [B, A].
    slots.push_back({params.SlotId, params.Rewards});
}

}  // namespace parlor
