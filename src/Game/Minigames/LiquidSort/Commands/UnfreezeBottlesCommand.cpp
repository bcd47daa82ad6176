/*
 * Thaws the frozen row neighbours of a completed bottle: the check finds their indexes through the
 * shared rules and stores them in the status, and the execute step clears their flags.
 */
#include "Game/Minigames/LiquidSort/Commands/UnfreezeBottlesCommand.h"

#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

namespace parlor::liquidsort {

bool UnfreezeBottlesCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container || !_container->IsValidIndex(params.CompletedBottleIndex)) {
        status.ReasonMessage = MoveBottleItemCommand::NoLevelMessage;
        return false;
    }
    const char* reason = nullptr;
    status.UnfrozenBottleIndexes =
        LiquidSortRules::FrozenNeighboursOf(_container->Bottles, _container->PlatformSizes, params.CompletedBottleIndex, reason);
    if (reason) status.ReasonMessage = reason;
    // With no neighbour to thaw the check fails, so execution always has at least one index to
    // work on.
    return !status.UnfrozenBottleIndexes.empty();
}

void UnfreezeBottlesCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    for (const int index : status.UnfrozenBottleIndexes) _container->Bottle(index).IsFrozen = false;
}

}  // namespace parlor::liquidsort
