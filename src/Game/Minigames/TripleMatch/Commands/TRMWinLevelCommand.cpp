#include "Game/Minigames/TripleMatch/Commands/TRMWinLevelCommand.h"

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::triplematch {

bool TRMWinLevelCommand::CanExecuteInternal(const Params&, Status&) {
    // A failed level is not also won: one outcome per level.
    return _modelContainer && _modelContainer->CanPlay() && _modelContainer->Objectives.empty();
}

void TRMWinLevelCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    _modelContainer->SetIsLevelSolved(true);
    // A meta win that cannot run must not undo the solved level by throwing out of the collect.
    auto& win = WinMinigameCommandExtensions::GetWinMinigameCommand(*_commandService);
    if (!ExecuteIfAllowedNow(win))
        ELog::LogError("[TRMWinLevelCommand] the level win cannot run: " + win.GetStatus()->ReasonMessage);
}

}  // namespace parlor::triplematch
