/*
 * Completes a destruction that is already under way. The check accepts only a block in
 * BeingDestroyed and gives each refusal its own flag; the execution marks the block and then lets
 * the board regroup what is left.
 */
#include "Game/Minigames/CaptureCat/Commands/DestroyBlockCommand.h"

#include <fmt/format.h>

namespace parlor::capturecat {

namespace {

const char* StateName(CtcBlockState state) {
    switch (state) {
        case CtcBlockState::Unselected: return "Unselected";
        case CtcBlockState::Selected: return "Selected";
        case CtcBlockState::BeingDestroyed: return "BeingDestroyed";
        case CtcBlockState::Destroyed: return "Destroyed";
    }
    return "Unknown";
}

}  // namespace

bool DestroyBlockCommand::CanExecuteInternal(const Params& params, Status& status) {
    // Covers both a missing container and a container without a board.
    if (!Board()) {
        status.ReasonMessage = NoContainerMessage;
        status.ContainerNotAvailable = true;
        return false;
    }
    const auto block = Board()->GetBlockById(params.BlockId);
    if (!block) {
        status.ReasonMessage = BlockNotFoundMessage;
        status.BlockNotFound = true;
        return false;
    }
    if (block->State() == CtcBlockState::BeingDestroyed) return true;
    if (block->State() == CtcBlockState::Destroyed) {
        status.ReasonMessage = AlreadyDestroyedMessage;
        status.BlockAlreadyDestroyed = true;
        return false;
    }
    // Only Unselected and Selected get this far, giving for example "Block is in Selected state,
    // expected BeingDestroyed."
    status.ReasonMessage = fmt::format("Block is in {} state, expected {}.", StateName(block->State()), StateName(CtcBlockState::BeingDestroyed));
    status.BlockNotBeingDestroyed = true;
    return false;
}

void DestroyBlockCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    const auto block = Board()->GetBlockById(params.BlockId);
    // Read before the block is marked, so the split gets the group it belonged to whatever marking
    // does to the id.
    const std::int32_t group = block->CombinedGroupId();
    block->MarkAsDestroyed();
    if (group > 0) result.GroupSplit = Board()->SplitCombinedGroupAfterDestruction(group);
}

}  // namespace parlor::capturecat
