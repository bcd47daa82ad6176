#pragma once

#include <vector>

#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"

namespace parlor::liquidsort {

struct UnfreezeBottlesCommandParams {
    int CompletedBottleIndex = 0;
    PARLOR_COMMAND_PARAMS(UnfreezeBottlesCommandParams, CompletedBottleIndex)
};

struct UnfreezeBottlesCommandStatus : VTCommand<>::Status {
    // The left neighbour first, then the right.
    std::vector<int> UnfrozenBottleIndexes;
};

// Thaws the frozen neighbours of a completed bottle on its platform row.
class UnfreezeBottlesCommand final
    : public LiquidSortCommand<VTInternalCommand<UnfreezeBottlesCommandParams, UnfreezeBottlesCommandStatus>> {
public:
    using LiquidSortCommand::LiquidSortCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(UnfreezeBottlesCommand)

}  // namespace parlor::liquidsort
