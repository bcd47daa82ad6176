/*
 * Ends a selection for a whole combined group at once, starting from the one block that the finger
 * left.
 */
#include "Game/Minigames/CaptureCat/Commands/DeselectBlockCommand.h"

namespace parlor::capturecat {

bool DeselectBlockCommand::CanExecuteInternal(const Params& params, Status& status) {
    const auto block = Board() ? Board()->GetBlockById(params.BlockId) : nullptr;
    if (!block) {
        status.ReasonMessage = BlockNotFoundMessage;
        status.BlockNotFound = true;
        return false;
    }
    if (block->State() != CtcBlockState::Selected) {
        status.ReasonMessage = NotSelectedMessage;
        status.BlockNotSelected = true;
        return false;
    }
    return true;
}

void DeselectBlockCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    const auto block = Board()->GetBlockById(params.BlockId);
    block->Deselect();
    if (!block->IsCombined()) return;
    // A member may be in another state, for example BeingDestroyed, and has to keep it. The test
    // also passes over the block itself, deselected above, if the list contains it.
    for (const auto& member : Board()->GetCombinedGroupMembers(block->CombinedGroupId()))
        if (member->State() == CtcBlockState::Selected) member->Deselect();
}

}  // namespace parlor::capturecat
