/*
 * Reveals the hidden units at the top of a bottle: the check finds their start and count through
 * the shared rules, and the execute step hands both to the reveal.
 */
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleItemCommand.h"

#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

namespace parlor::liquidsort {

bool UnveilHiddenBottleItemCommand::IsNextItemHidden(const BottleModel& bottle, int& rodItemIndex, int& count) {
    return LiquidSortRules::TryGetHiddenTop(bottle, rodItemIndex, count);
}

bool UnveilHiddenBottleItemCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container || !_container->IsValidIndex(params.RodIndex)) {
        status.ReasonMessage = MoveBottleItemCommand::NoLevelMessage;
        return false;
    }
    // The start and count are written straight into the status, so the reveal covers exactly the
    // units found here.
    if (IsNextItemHidden(_container->Bottle(params.RodIndex), status.ItemStartIndex, status.Count)) return true;
    status.ReasonMessage = LiquidSortRules::NotHiddenMessage;
    return false;
}

void UnveilHiddenBottleItemCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    LiquidSortRules::Reveal(_container->Bottle(params.RodIndex), status.ItemStartIndex, status.Count);
}

}  // namespace parlor::liquidsort
