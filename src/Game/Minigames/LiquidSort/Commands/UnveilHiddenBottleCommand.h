#pragma once

#include <vector>

#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"

namespace parlor::liquidsort {

struct UnveilHiddenBottleCommandParams {
    int BottleIndex = 0;
    PARLOR_COMMAND_PARAMS(UnveilHiddenBottleCommandParams, BottleIndex)
};

struct UnveilHiddenBottleCommandStatus : VTCommand<>::Status {
    // The bottles whose veil is lifted, ascending.
    std::vector<int> BottleIndexes;
};

// Lifts, on every row, the veils of the colour the completed bottle holds.
class UnveilHiddenBottleCommand final
    : public LiquidSortCommand<VTInternalCommand<UnveilHiddenBottleCommandParams, UnveilHiddenBottleCommandStatus>> {
public:
    using LiquidSortCommand::LiquidSortCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(UnveilHiddenBottleCommand)

}  // namespace parlor::liquidsort
