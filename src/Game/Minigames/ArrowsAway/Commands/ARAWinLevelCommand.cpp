/*
 * Closes a won level in two steps: the arrows-away model is marked solved, then the meta-game's
 * win command is fetched and run. The check requires that play is still open and that the grid
 * holds no arrows.
 */
#include "Game/Minigames/ArrowsAway/Commands/ARAWinLevelCommand.h"

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::arrowsaway {

bool ARAWinLevelCommand::CanExecuteInternal(const Params&, Status&) {
    // One outcome per level: a failed level is not also won.
    return _modelContainer && _modelContainer->Grid && _modelContainer->CanPlay() && _modelContainer->Grid->Arrows().empty();
}

void ARAWinLevelCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    // Set before the meta-game command runs and not undone here if that command is refused; the
    // refusal is only logged.
    _modelContainer->SetIsLevelSolved(true);
    auto& win = WinMinigameCommandExtensions::GetWinMinigameCommand(*_commandService);
    if (!ExecuteIfAllowedNow(win)) ELog::LogError("[ARAWinLevelCommand] the level win cannot run: " + win.GetStatus()->ReasonMessage);
}

}  // namespace parlor::arrowsaway
