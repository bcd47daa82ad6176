#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Minigames/CaptureCat/Commands/CtcLevelCommand.h"
#include "Game/Minigames/CaptureCat/Utils/CtcBlockMovementCalculator.h"

namespace parlor::capturecat {

struct MoveBlockCommandParams {
    std::int32_t BlockId = 0;
    // The block's cells after the move, in the order of its cells.
    std::shared_ptr<const std::vector<Vector2Int>> NewCellPositions;
    // The drag's calculator; none: the command's own.
    std::shared_ptr<CtcBlockMovementCalculator> MovementCalculator;
    PARLOR_COMMAND_PARAMS(MoveBlockCommandParams, BlockId, NewCellPositions, MovementCalculator)
};

struct MoveBlockCommandStatus : VTCommand<>::Status {
    bool LevelFailed = false;
    bool BlockNotFound = false;
    bool BlockNotInteractable = false;
    bool InvalidPositionCount = false;
    bool MovementBlocked = false;
    bool AxisLockViolation = false;
};

// Commits a drag's final cells: the whole list must be one rigid displacement of the block's
// cells that the block (a single one within its axis lock, or its live connected group) can
// travel entirely. An unchanged list is a no-op. A block being destroyed may still commit.
class MoveBlockCommand final : public CtcLevelCommand<VTCommand<MoveBlockCommandParams, MoveBlockCommandStatus>> {
public:
    static constexpr const char* LevelFailedMessage = "Level has failed.";
    static constexpr const char* BlockNotFoundMessage = "Block not found.";
    static constexpr const char* NotInteractableMessage = "Block is not interactable.";
    static constexpr const char* PositionCountMessage = "Position count mismatch.";
    static constexpr const char* RigidBodyMessage = "Cells must move as a rigid body.";
    static constexpr const char* GroupBlockedMessage = "Path is blocked for combined group.";
    static constexpr const char* AxisLockMessage = "Movement violates axis lock.";
    static constexpr const char* BlockedMessage = "Path is blocked.";

    using CtcLevelCommand::CtcLevelCommand;

    // The block and the live members of its group connected to it, the block first.
    static CtcBoardModel::BlockList CollectGroupMembers(const CtcBoardModel& board, const std::shared_ptr<CtcBlockModel>& block);

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    CtcBlockMovementCalculator& Calculator(const Params& params) { return params.MovementCalculator ? *params.MovementCalculator : _ownCalculator; }

    CtcBlockMovementCalculator _ownCalculator;
};

PARLOR_COMMAND_EXTENSIONS(MoveBlockCommand)

}  // namespace parlor::capturecat
