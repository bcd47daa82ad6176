/*
 * Checks and removes the one arrow the player picked. The check doubles as the query for targets:
 * it fills the status with them even when it refuses for want of a pick.
 */
#include "Game/Minigames/ArrowsAway/Commands/ARAEraserBoosterCommand.h"

#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"

namespace parlor::arrowsaway {

bool ARAEraserBoosterCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_modelContainer || !_modelContainer->Grid) {
        status.ReasonMessage = ARATapCommand::NotLoadedMessage;
        return false;
    }
    // An arrow is never erased from a level that is over.
    if (!_modelContainer->CanPlay()) {
        status.ReasonMessage = LevelOverMessage(*_modelContainer);
        return false;
    }
    IBoosterStatus::GameItemSet targets;
    for (const auto& arrow : _modelContainer->Grid->Arrows()) targets.insert(arrow);
    // Read before the set is moved into the status.
    const bool readyForTarget = !targets.empty();
    status.GameItemModels = std::move(targets);
    if (params.AdditionalData && params.AdditionalData->Data()) {
        status.RequiresBoosterParameters = false;
        // The pick must still be on the grid; a stale one is refused without asking for another.
        return _modelContainer->Grid->HasArrow(params.AdditionalData->Data());
    }
    status.RequiresBoosterParameters = readyForTarget;
    return false;
}

void ARAEraserBoosterCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    _modelContainer->Grid->RemoveArrow(params.AdditionalData->Data());
    // Erasing costs no attempt, so only the win is checked.
    RunWinThenLoseFlow(*_commandService, false);
}

}  // namespace parlor::arrowsaway
