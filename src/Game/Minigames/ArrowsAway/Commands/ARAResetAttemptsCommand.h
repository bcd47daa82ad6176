#pragma once

#include <cstdint>
#include <vector>

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor::arrowsaway {

struct ARAResetAttemptsCommandStatus : VTCommand<>::Status {
    std::int32_t AttemptsCount = 0;
    // The arrows that had cost an attempt, in level order.
    std::vector<std::int32_t> ArrowsToUpdate;
};

// The restore-attempts booster: the attempts back to the total, and every arrow may cost one
// attempt again. It re-opens a level lost on attempts; one whose started clock has run out
// stays lost (only added time re-opens that).
class ARAResetAttemptsCommand final : public ARACommand<VTCommand<VTCommand<>::Params, ARAResetAttemptsCommandStatus>> {
public:
    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ARAResetAttemptsCommand)

}  // namespace parlor::arrowsaway
