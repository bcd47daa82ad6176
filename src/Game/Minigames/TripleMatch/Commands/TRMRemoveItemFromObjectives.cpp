/*
 * Lowers the first matching objective found by the check and, when that finishes it, removes it
 * and tries the win. Callers with items left over must run it again for the next objective.
 */
#include "Game/Minigames/TripleMatch/Commands/TRMRemoveItemFromObjectives.h"

#include <algorithm>

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMWinLevelCommand.h"

namespace parlor::triplematch {

bool TRMRemoveItemFromObjectives::CanExecuteInternal(const Params& params, Status& status) {
    if (!_modelContainer || params.Count < 1) return false;
    status.AffectedObjective = _modelContainer->FirstObjectiveOf(params.ItemType);
    if (!status.AffectedObjective || status.AffectedObjective->Count < 1) return false;
    // A count of 2 with 3 items is finished; a count of 5 with 3 items stays open at 2.
    status.IsObjectiveFinished = status.AffectedObjective->Count <= params.Count;
    return true;
}

void TRMRemoveItemFromObjectives::ExecuteInternal(const Params& params, const Status& status, Result&) {
    TRMObjectiveModel& objective = *status.AffectedObjective;
    objective.Count = std::max(0, objective.Count - params.Count);
    if (!status.IsObjectiveFinished) return;
    // The erase comes before the win, whose check requires an empty objectives list.
    std::erase(_modelContainer->Objectives, status.AffectedObjective);
    ExecuteIfAllowedNow(TRMWinLevelCommandExtensions::GetTRMWinLevelCommand(*_commandService));
}

}  // namespace parlor::triplematch
