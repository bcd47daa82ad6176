/*
 * Turns up a rod's hidden top item in two steps: the check finds the slot and hands it on in the
 * status, and the execution clears the flag there, so it relies on a check that succeeded.
 */
#include "Game/Minigames/ColumnSortExt/UnveilHiddenRodItemCommand.h"

#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"

namespace parlor::columnsortext {

bool UnveilHiddenRodItemCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    // A rod index out of range throws here instead of giving a reason; a negative slot means that
    // no hidden item is on top.
    status.RodItemIndex = ColumnSortExtRules::HiddenTopSlot(_container->Rods.at(static_cast<std::size_t>(params.RodIndex)));
    if (status.RodItemIndex >= 0) return true;
    status.ReasonMessage = NotHiddenMessage;
    return false;
}

void UnveilHiddenRodItemCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    _container->Rods[static_cast<std::size_t>(params.RodIndex)].Items[static_cast<std::size_t>(status.RodItemIndex)].IsHidden =
        false;
}

}  // namespace parlor::columnsortext
