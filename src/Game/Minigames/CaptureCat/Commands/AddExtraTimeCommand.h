#pragma once

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"

namespace parlor::capturecat {

struct AddExtraTimeCommandParams {
    float ExtraSeconds = 0;
    PARLOR_COMMAND_PARAMS(AddExtraTimeCommandParams, ExtraSeconds)
};

// The extra-time booster: more time on a timed level's clock, which re-opens a level whose time
// ran out.
class AddExtraTimeCommand final : public CtcLevelCommand<VTInternalCommand<AddExtraTimeCommandParams>> {
public:
    using CtcLevelCommand::CtcLevelCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status&) override {
        return _modelContainer && _modelContainer->IsTimeBasedLevel() && params.ExtraSeconds > 0;
    }
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_COMMAND_EXTENSIONS(AddExtraTimeCommand)

}  // namespace parlor::capturecat
