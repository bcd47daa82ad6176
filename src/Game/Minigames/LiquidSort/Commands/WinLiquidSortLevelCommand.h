#pragma once

#include "Game/Minigames/LiquidSort/Commands/LiquidSortCommand.h"
#include "Game/Minigames/LiquidSort/Extensions/LiquidSortCommandCompanion.h"

namespace parlor::liquidsort {

// Accepted once every bottle is completed or empty: marks the level solved and runs the
// meta-game's level win.
// A result type of its own, so a pour's listener tells it apart among the descendant results.
struct WinLiquidSortLevelCommandResult : VTCommandResult<VTCommand<>::Params> {};

class WinLiquidSortLevelCommand final
    : public LiquidSortCommand<VTInternalCommand<VTCommand<>::Params, VTCommand<>::Status, WinLiquidSortLevelCommandResult>> {
public:
    using LiquidSortCommand::LiquidSortCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;
};

PARLOR_LIQUIDSORT_COMMAND_COMPANION(WinLiquidSortLevelCommand)

}  // namespace parlor::liquidsort
