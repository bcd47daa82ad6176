#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"
#include "Game/Modules/Inventory/ResourceCollection.h"

namespace parlor {

class ConfigService;

struct CreateAdRewardSlotCommandParams {
    AdRewardSlotId SlotId = AdRewardSlotId::TestOrCheat;
    ResourceCollection Rewards;
    PARLOR_COMMAND_PARAMS(CreateAdRewardSlotCommandParams, SlotId, Rewards)
};

// Keeps the rewards a rewarded ad would grant for one slot; a slot already held is replaced
// (and reported, since its rewards were never claimed).
class CreateAdRewardSlotCommand final : public GameMetaCommand<CreateAdRewardSlotCommandParams> {
public:
    static constexpr const char* AdsDisabledMessage = "Ads is globally disabled";
    static constexpr const char* NoAdConfigMessage = "AdServiceConfig not found";
    static constexpr const char* SlotAlreadyOccupiedTitle = "SlotAlreadyOccupied";
    static constexpr const char* NoSaveMessage = "No save to keep the ad reward in.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(CreateAdRewardSlotCommand)

}  // namespace parlor
