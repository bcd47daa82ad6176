/*
 * Turns the win down with a reason while there is no level or a bottle is unfinished. Once
 * accepted, it sets the container's solved flag and then tries the meta-game's win command from
 * the same command service. A refusal there is only logged, and the solved flag stays set.
 */
#include "Game/Minigames/LiquidSort/Commands/WinLiquidSortLevelCommand.h"

#include <string>

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::liquidsort {

bool WinLiquidSortLevelCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_container) {
        status.ReasonMessage = MoveBottleItemCommand::NoLevelMessage;
        return false;
    }
    const int unfinished = LiquidSortRules::FirstUnfinishedBottle(_container->Bottles);
    // Bottle 0 is a valid unfinished index, so only a negative result means that none was found.
    if (unfinished < 0) return true;
    status.ReasonMessage = "Rod at index " + std::to_string(unfinished) + " is not finished";
    return false;
}

void WinLiquidSortLevelCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    // _container is used unchecked here: CanExecuteInternal has turned down the null case.
    _container->SetIsLevelSolved(true);
    // A meta win that cannot run must not undo the solved board by throwing out of the pour.
    auto& win = WinMinigameCommandExtensions::GetWinMinigameCommand(*_commandService);
    if (!ExecuteIfAllowedNow(win))
        ELog::LogError("[WinLiquidSortLevelCommand] the level win cannot run: " + win.GetStatus()->ReasonMessage);
}

}  // namespace parlor::liquidsort
