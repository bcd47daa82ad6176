#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtCommand.h"

namespace parlor::columnsortext {

// Accepted when every rod is completed or empty; its result is the signal that the level is
// won. It changes nothing itself.
class WinColumnSortLevelCommand final : public ColumnSortExtCommand<VTInternalCommand<VTCommand<>::Params>> {
public:
    using ColumnSortExtCommand::ColumnSortExtCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params&, const Status&, Result&) override {}
};

PARLOR_COMMAND_EXTENSIONS(WinColumnSortLevelCommand)

}  // namespace parlor::columnsortext
