#include "Game/Minigames/CaptureCat/Commands/WinCaptureCatLevelCommand.h"

#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::capturecat {

void WinCaptureCatLevelCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    _modelContainer->SetIsLevelSolved(true);
    // A meta win that cannot run is reported, not thrown out of the destruction that ended the level.
    auto& win = WinMinigameCommandExtensions::GetWinMinigameCommand(*_commandService);
    if (!ExecuteIfAllowedNow(win)) ELog::LogError("[WinCaptureCatLevelCommand] the level win cannot run: " + win.GetStatus()->ReasonMessage);
}

}  // namespace parlor::capturecat
