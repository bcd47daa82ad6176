/*
 * Launches a free arrow or charges an attempt for a blocked one. The check looks for the blocker
 * and records it in the status, which then decides the branch execution takes.
 */
#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"

namespace parlor::arrowsaway {

bool ARATapCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_modelContainer || !_modelContainer->Grid) {
        status.ReasonMessage = NotLoadedMessage;
        return false;
    }
    if (!_modelContainer->CanPlay()) {
        status.ReasonMessage = LevelOverMessage(*_modelContainer);
        return false;
    }
    const auto arrow = _modelContainer->Grid->GetArrowById(params.ArrowId);
    if (!arrow) {
        status.ReasonMessage = ArrowNotFoundMessage;
        return false;
    }
    const auto blocker = _modelContainer->Grid->TryGetBlockingArrow(arrow);
    if (!blocker) return true;
    status.IsBlocked = true;
    status.BlockerId = blocker->Arrow->Id;
    status.HitPosition = blocker->Cell;
    // A blocked arrow costs one attempt only: the first tap runs and sets the flag, later ones are
    // refused while it stays set.
    return !arrow->AllowMistakes;
}

void ARATapCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    const auto arrow = _modelContainer->Grid->GetArrowById(params.ArrowId);
    if (status.IsBlocked) {
        arrow->AllowMistakes = true;
        --_modelContainer->AttemptsLeft;
    } else {
        _modelContainer->ShowGrid = false;
        _modelContainer->Grid->RemoveArrow(arrow);
    }
    // Either end is possible here: a launch may empty the board, a blocked tap may spend the last
    // attempt.
    RunWinThenLoseFlow(*_commandService, true);
}

}  // namespace parlor::arrowsaway
