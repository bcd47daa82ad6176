/*
 * Lets a level end only while it can still be played and every rod is finished or empty, then
 * marks it solved and starts the meta-game's win. Each refusal leaves its reason in the status.
 */
#include "Game/Minigames/ColumnSortExt/CompleteColumnSortExtLevelCommand.h"

#include <string>

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::columnsortext {

bool CompleteColumnSortExtLevelCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    if (!_container->CanPlay()) {
        status.ReasonMessage = LevelEndedMessage;
        return false;
    }
    const int unfinished = ColumnSortExtRules::FirstUnfinishedRod(_container->Rods);
    // Rod 0 is a valid unfinished rod, so only a negative index means the level is won.
    if (unfinished < 0) return true;
    status.ReasonMessage = "Rod at index " + std::to_string(unfinished) + " is not finished";
    return false;
}

void CompleteColumnSortExtLevelCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    // The flag is set before the meta win is tried, so the level stays solved even when that win
    // is refused and only logged.
    _container->SetIsLevelSolved(true);
    // A meta win that cannot run must not undo the solved board by throwing out of the command.
    auto& win = WinMinigameCommandExtensions::GetWinMinigameCommand(*_commandService);
    if (!ExecuteIfAllowedNow(win))
        ELog::LogError("[CompleteColumnSortExtLevelCommand] the level win cannot run: " + win.GetStatus()->ReasonMessage);
}

}  // namespace parlor::columnsortext
