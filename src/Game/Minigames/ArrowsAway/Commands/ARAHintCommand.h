#pragma once

#include <cstdint>

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor::arrowsaway {

struct ARAHintCommandStatus : VTCommand<>::Status {
    std::int32_t ArrowToUpdate = -1;
};

// The hint booster: marks the first arrow, in level order, not hinted before whose tap would
// launch it now. Refused when there is none.
class ARAHintCommand final : public ARACommand<VTInternalCommand<VTCommand<>::Params, ARAHintCommandStatus>> {
public:
    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(ARAHintCommand)

}  // namespace parlor::arrowsaway
