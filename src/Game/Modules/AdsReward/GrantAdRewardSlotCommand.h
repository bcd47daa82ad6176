#pragma once

#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"
#include "Game/Modules/AdsReward/AdsRewardModel.h"
#include "Game/Modules/Inventory/ResourceCollection.h"

namespace parlor {

class ConfigService;
class LevelProgressionDataProvider;

struct GrantAdRewardSlotCommandParams {
    AdRewardSlotId SlotId = AdRewardSlotId::TestOrCheat;
    // The shown ad's impression; empty when asked before an ad was shown.
    std::string ImpressionId;
    PARLOR_COMMAND_PARAMS(GrantAdRewardSlotCommandParams, SlotId, ImpressionId)
};

struct GrantAdRewardSlotCommandStatus : VTCommand<>::Status {
    // The pending entry of the slot.
    AdsRewardSlotEntry Entry;
};

struct GrantAdRewardSlotCommandResult : VTCommandResult<GrantAdRewardSlotCommandParams, GrantAdRewardSlotCommandStatus> {
    ResourceCollection GrantedRewards;
};

// Pays a watched rewarded ad: grants the slot's pending rewards with the ad's impression, then
// removes the entry. Refused below the slot's level threshold and without a pending entry.
class GrantAdRewardSlotCommand final
    : public GameMetaCommand<GrantAdRewardSlotCommandParams, GrantAdRewardSlotCommandStatus, GrantAdRewardSlotCommandResult> {
public:
    static constexpr const char* NoSaveMessage = "No save holds the ad reward.";
    static constexpr const char* NoPendingSlotMessage = "No reward pending";
    static constexpr const char* NoAdConfigMessage = "AdServiceConfig not found";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(GrantAdRewardSlotCommand)

}  // namespace parlor
