/*
 * Checks a move through the shared rules, keeps the resulting plan in the status, and carries out
 * that same plan when executed. The follow-ups then run in order: unveil, covers, win check.
 */
#include "Game/Minigames/ColumnSortExt/MoveRodItemCommand.h"

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/ColumnSortExt/OpenRodCoverCommand.h"
#include "Game/Minigames/ColumnSortExt/UnveilHiddenRodItemCommand.h"
#include "Game/Minigames/ColumnSortExt/WinColumnSortLevelCommand.h"

namespace parlor::columnsortext {

bool MoveRodItemCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    RodMovePlan plan;
    const char* reason = nullptr;
    const bool allowed = ColumnSortExtRules::CanMove(_container->Rods, params.SourceRodIndex, params.TargetRodIndex, plan, reason);
    // The plan is stored for a refused move too, so the status shows how far the checks got. A run
    // of 3 over 2 free slots gives a move amount of 2, with 1 remaining at the source.
    status.SetPlan(plan);
    if (!allowed) status.ReasonMessage = reason;
    return allowed;
}

// Children are checked afresh: the move has just changed what their cached answers saw.
void MoveRodItemCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    ColumnSortExtRules::Move(_container->Rods[static_cast<std::size_t>(params.SourceRodIndex)],
                             _container->Rods[static_cast<std::size_t>(params.TargetRodIndex)], status.Plan());

    ExecuteIfAllowedNow(UnveilHiddenRodItemCommandExtensions::GetUnveilHiddenRodItemCommand(*_commandService,
                                                                                          params.SourceRodIndex));
    // Only a completing move can unlock a cover, so other moves skip the scan. Each covered rod is
    // tried, and those of another kind are refused.
    if (status.IsTargetRodCompleted) {
        for (int rod = 0; rod < static_cast<int>(_container->Rods.size()); ++rod)
            if (_container->Rods[static_cast<std::size_t>(rod)].IsCovered())
                ExecuteIfAllowedNow(OpenRodCoverCommandExtensions::GetOpenRodCoverCommand(*_commandService, rod));
    }
    // Comes last so that the check sees the unveiled item and the opened rods; after most moves it
    // is simply refused.
    ExecuteIfAllowedNow(WinColumnSortLevelCommandExtensions::GetWinColumnSortLevelCommand(*_commandService));
}

}  // namespace parlor::columnsortext
