#pragma once

#include "Game/Minigames/ArrowsAway/Commands/ARACommand.h"

namespace parlor::arrowsaway {

struct ARAShowGridCommandResult : ARAPlainResult {};

// The show-grid booster: turns the helper lines on until the next launch. Refused while they are
// on, and on a level that is over, where they could help no more.
class ARAShowGridCommand final
    : public ARACommand<VTInternalCommand<VTCommand<>::Params, VTCommand<>::Status, ARAShowGridCommandResult>> {
public:
    using ARACommand::ARACommand;

protected:
    bool CanExecuteInternal(const Params&, Status&) override {
        return _modelContainer && _modelContainer->CanPlay() && !_modelContainer->ShowGrid;
    }
    void ExecuteInternal(const Params&, const Status&, Result&) override { _modelContainer->ShowGrid = true; }
};

PARLOR_COMMAND_EXTENSIONS(ARAShowGridCommand)

}  // namespace parlor::arrowsaway
