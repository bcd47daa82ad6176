/*
 * Restores the attempts of an unsolved level and clears the marks on its arrows, working from what
 * the check gathered in the status.
 */
#include "Game/Minigames/ArrowsAway/Commands/ARAResetAttemptsCommand.h"

namespace parlor::arrowsaway {

bool ARAResetAttemptsCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_modelContainer || !_modelContainer->Grid || _modelContainer->IsLevelSolved()) return false;
    // Refused when nothing was lost: 3 of 3 is refused, 2 of 3 passes.
    if (_modelContainer->AttemptsLeft >= _modelContainer->AttemptsTotal) return false;
    status.AttemptsCount = _modelContainer->AttemptsTotal;
    for (const auto& arrow : _modelContainer->Grid->Arrows())
        if (arrow->AllowMistakes) status.ArrowsToUpdate.push_back(arrow->Id);
    return true;
}

void ARAResetAttemptsCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    if (!_modelContainer->HasTimedOut()) _modelContainer->SetIsLevelFailed(false);
    _modelContainer->AttemptsLeft = status.AttemptsCount;
    for (const std::int32_t id : status.ArrowsToUpdate)
        if (const auto arrow = _modelContainer->Grid->GetArrowById(id)) arrow->AllowMistakes = false;
}

}  // namespace parlor::arrowsaway
