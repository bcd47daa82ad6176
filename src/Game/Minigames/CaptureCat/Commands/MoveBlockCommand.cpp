/*
 * Checks a drag's target cells and commits them to the board. The check reduces the target list to
 * one displacement and passes only if the movement calculator grants it in full: a partly blocked
 * move is refused, not shortened. The execution writes the cells without testing again, so it has
 * to follow a passed check on an unchanged board.
 */
#include "Game/Minigames/CaptureCat/Commands/MoveBlockCommand.h"

#include <typeindex>

namespace parlor::capturecat {

namespace {

Vector2Int Minus(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

// Shared by the check and the execution, so that the blocks moved are the same ones that were
// tested.
CtcBoardModel::BlockList MoveBlockCommand::CollectGroupMembers(const CtcBoardModel& board, const std::shared_ptr<CtcBlockModel>& block) {
    CtcBoardModel::BlockList members;
    board.GetConnectedCombinedComponent(block, members);
    return members;
}

bool MoveBlockCommand::CanExecuteInternal(const Params& params, Status& status) {
    const auto refuse = [&](const char* text, bool& flag) {
        status.ReasonMessage = text;
        flag = true;
        return false;
    };
    if (_modelContainer && _modelContainer->IsLevelFailed()) return refuse(LevelFailedMessage, status.LevelFailed);
    const auto block = Board() ? Board()->GetBlockById(params.BlockId) : nullptr;
    if (!block) return refuse(BlockNotFoundMessage, status.BlockNotFound);
    if (block->State() == CtcBlockState::Destroyed) return refuse(NotInteractableMessage, status.BlockNotInteractable);
    if (!params.NewCellPositions || params.NewCellPositions->size() != block->Cells.size())
        return refuse(PositionCountMessage, status.InvalidPositionCount);
    // An empty block matches an empty list, and there is no first cell to take a displacement
    // from.
    if (block->Cells.empty()) return true;
    const std::vector<Vector2Int>& target = *params.NewCellPositions;
    // With a first cell at (2,3) and its target at (4,3) this is (2,0), so a second cell at (2,4)
    // has to go to (4,4).
    const Vector2Int delta = Minus(target[0], block->Cells[0]);
    // The whole list moves by one displacement, so a list whose first cell stays is no licence
    // to reshape the block.
    for (std::size_t i = 1; i < target.size(); ++i)
        if (Minus(target[i], block->Cells[i]) != delta) return refuse(RigidBodyMessage, status.MovementBlocked);
    if (delta == Vector2Int{}) return true;
    if (block->IsCombined()) {
        const CtcBoardModel::BlockList members = CollectGroupMembers(*Board(), block);
        // For example, a wanted (3,0) of which the group can only do (2,0) is refused.
        if (Calculator(params).CalculateGroupMovement(&members, delta, *Board()).ActualDelta != delta)
            return refuse(GroupBlockedMessage, status.MovementBlocked);
        return true;
    }
    // Tested before collisions, so a locked block reports the axis and not an obstacle.
    if (CtcBlockMovementCalculator::ApplyAxisLock(delta, block->LockedAxis()) != delta) return refuse(AxisLockMessage, status.AxisLockViolation);
    if (Calculator(params).CalculateMovement(*block, block->Cells, delta, *Board()).ActualDelta != delta)
        return refuse(BlockedMessage, status.MovementBlocked);
    return true;
}

void MoveBlockCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    const auto block = Board()->GetBlockById(params.BlockId);
    const std::vector<Vector2Int>& target = *params.NewCellPositions;
    if (!block->Cells.empty()) {
        if (block->IsCombined()) {
            // Taken by value before any cell changes; computed inside the loop it would go wrong
            // once the dragged block itself had moved.
            const Vector2Int delta = Minus(target[0], block->Cells[0]);
            for (const auto& member : CollectGroupMembers(*Board(), block))
                for (Vector2Int& cell : member->Cells) cell = {cell.x + delta.x, cell.y + delta.y};
        } else {
            for (std::size_t i = 0; i < target.size(); ++i) block->Cells[i] = target[i];
        }
    }
    // Every drag's move is a command of its own (a fresh cell list); the committed ones are done with.
    if (_commandService) _commandService->ReleaseCommands(typeid(MoveBlockCommand), this);
}

}  // namespace parlor::capturecat
