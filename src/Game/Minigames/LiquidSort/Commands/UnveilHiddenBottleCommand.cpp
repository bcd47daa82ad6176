/*
 * Lifts the veils a completed bottle opens: the check asks the shared rules for the bottles
 * concerned and the execute step removes their cover models.
 */
#include "Game/Minigames/LiquidSort/Commands/UnveilHiddenBottleCommand.h"

#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

namespace parlor::liquidsort {

bool UnveilHiddenBottleCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container || !_container->IsValidIndex(params.BottleIndex)) {
        status.ReasonMessage = MoveBottleItemCommand::NoLevelMessage;
        return false;
    }
    const char* reason = nullptr;
    // The execute step reuses this list instead of searching again; an empty one fails the check,
    // with the rule's reason if it gave one.
    status.BottleIndexes = LiquidSortRules::VeilsLiftedBy(_container->Bottles, params.BottleIndex, reason);
    if (reason) status.ReasonMessage = reason;
    return !status.BottleIndexes.empty();
}

void UnveilHiddenBottleCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    for (const int index : status.BottleIndexes) _container->Bottle(index).CoverModel.reset();
}

}  // namespace parlor::liquidsort
