#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/AdsReward/AdRewardSlotId.h"

namespace parlor {

struct DismissAdRewardSlotCommandParams {
    AdRewardSlotId SlotId = AdRewardSlotId::TestOrCheat;
    PARLOR_COMMAND_PARAMS(DismissAdRewardSlotCommandParams, SlotId)
};

// Drops a slot's pending ad reward unclaimed, when the player has passed on the offer.
class DismissAdRewardSlotCommand final : public GameMetaCommand<DismissAdRewardSlotCommandParams> {
public:
    static constexpr const char* NoSlotMessage = "No reward with SlotId found";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(DismissAdRewardSlotCommand)

}  // namespace parlor
