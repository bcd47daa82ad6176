#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

struct DismissAllAdRewardSlotsCommandParams {
    PARLOR_COMMAND_PARAMS(DismissAllAdRewardSlotsCommandParams)
};

// Drops every pending ad reward: the boot runs it so no offer outlives the run that made it.
class DismissAllAdRewardSlotsCommand final : public GameMetaCommand<DismissAllAdRewardSlotsCommandParams> {
public:
    static constexpr const char* NoSlotsMessage = "No slots to clear";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(DismissAllAdRewardSlotsCommand)

}  // namespace parlor
