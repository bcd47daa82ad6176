/*
 * Turns a slot's pending entry into granted resources. The check tests the save, the ad config,
 * the level threshold and the pending entry in that order, and the first failure supplies the
 * reason. It then hands a copy of the entry to the execute step through the status, which pays
 * from that copy before removing the original from the model.
 */
#include "Game/Modules/AdsReward/GrantAdRewardSlotCommand.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/AdsService/AdServiceConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

void GrantAdRewardSlotCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

bool GrantAdRewardSlotCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const auto* config = _configService->GetConfigSingleton<AdServiceConfig>();
    if (!config) {
        status.ReasonMessage = NoAdConfigMessage;
        return false;
    }
    std::int32_t threshold = -1;
    const int won = _levelProgressionDataProvider->TotalLevelsWon();
    // A slot with no configured threshold skips this test. With a threshold of 5, 4 wins are
    // refused and 5 are accepted.
    if (config->TryGetAdLevelThreshold(params.SlotId, threshold) && won < threshold) {
        status.ReasonMessage = "Level threshold(current: " + std::to_string(threshold) + ") is not reached: " + std::to_string(won);
        return false;
    }
    const auto& slots = _gameMetaModelContainer->AdsRewardModel.RewardedAdSlots;
    const auto pending = std::find_if(slots.begin(), slots.end(), [&](const AdsRewardSlotEntry& s) { return s.SlotId == params.SlotId; });
    if (pending == slots.end()) {
        status.ReasonMessage = NoPendingSlotMessage;
        return false;
    }
    // Copied by value, so the rewards stay valid whatever later happens to the slot list.
    status.Entry = *pending;
    return true;
}

void GrantAdRewardSlotCommand::ExecuteInternal(const Params& params, const Status& status, Result& result) {
    // Set even when the collection is empty. In that case no add command runs, but the entry is
    // still removed below. An empty impression id is passed on as no id at all.
    result.GrantedRewards = status.Entry.Rewards;
    // The entry goes only after its rewards are in: a failing add leaves the reward claimable.
    if (!status.Entry.Rewards.IsEmpty())
        ExecuteIfAllowedNow(AddResourcesCommandExtensions::GetAddResourcesCommand(
            *_commandService, status.Entry.Rewards, ResourceChanged::Source::AdReward,
            params.ImpressionId.empty() ? std::nullopt : std::optional<std::string>(params.ImpressionId)));
    // Looked up again by id because the add command has run since the check, and a position found
    // earlier might no longer hold. A missing entry is tolerated.
    auto& slots = _gameMetaModelContainer->AdsRewardModel.RewardedAdSlots;
    const auto held = std::find_if(slots.begin(), slots.end(), [&](const AdsRewardSlotEntry& s) { return s.SlotId == params.SlotId; });
    if (held != slots.end()) slots.erase(held);
}

}  // namespace parlor
