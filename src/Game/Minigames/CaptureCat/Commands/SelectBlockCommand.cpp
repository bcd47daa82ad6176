/*
 * Selects a picked block and, when that block is in a combined group, the members still
 * Unselected. The execution looks the block up again and uses it without a null test, so it
 * depends on the check having passed.
 */
#include "Game/Minigames/CaptureCat/Commands/SelectBlockCommand.h"

namespace parlor::capturecat {

bool SelectBlockCommand::CanExecuteInternal(const Params& params, Status& status) {
    const auto block = Board() ? Board()->GetBlockById(params.BlockId) : nullptr;
    if (!block) {
        status.ReasonMessage = BlockNotFoundMessage;
        status.BlockNotFound = true;
        return false;
    }
    if (!block->IsInteractable()) {
        status.ReasonMessage = NotInteractableMessage;
        status.BlockNotInteractable = true;
        return false;
    }
    return true;
}

void SelectBlockCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    const auto block = Board()->GetBlockById(params.BlockId);
    block->Select();
    if (!block->IsCombined()) return;
    // Members in another state are left alone; interactability is tested for the picked block
    // only.
    for (const auto& member : Board()->GetCombinedGroupMembers(block->CombinedGroupId()))
        if (member->State() == CtcBlockState::Unselected) member->Select();
}

}  // namespace parlor::capturecat
