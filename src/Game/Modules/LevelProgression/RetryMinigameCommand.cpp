/*
 * Chains the end and start commands into one retry. The rule asks both before anything changes,
 * and the execution then runs them in that order on the same mini-game.
 */
#include "Game/Modules/LevelProgression/RetryMinigameCommand.h"

#include "Framework/Vantor/Commands/CommandCantExecuteException.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"

namespace parlor {

bool RetryMinigameCommand::CanExecuteInternal(const Params&, Status& status) {
    auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(*_commandService);
    std::shared_ptr<const EndMinigameCommand::Status> endStatus;
    if (!end.CanExecute(endStatus, true)) {
        status.ReasonMessage = endStatus->ReasonMessage;
        return false;
    }
    // The level is still playing here, so the start's full rule would refuse; CanStartOnceEnded
    // leaves that test out.
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(
        *_commandService, _gameMetaModelContainer->LevelProgressionModel.CurrentlyPlayingMiniGameType);
    StartMinigameCommand::Status startStatus;
    // Both rules judge the same moment.
    startStatus.ExecutionTime = status.ExecutionTime;
    if (start.CanStartOnceEnded(startStatus)) return true;
    status.ReasonMessage = startStatus.ReasonMessage;
    status.ExpireTime = startStatus.ExpireTime;
    return false;
}

void RetryMinigameCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    // Copied first, so the start does not depend on what the end leaves in the model.
    const MiniGameType type = _gameMetaModelContainer->LevelProgressionModel.CurrentlyPlayingMiniGameType;
    ExecuteIfAllowedNow(EndMinigameCommandExtensions::GetEndMinigameCommand(*_commandService));
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(*_commandService, type);
    // The start is judged again after the end has run; a refusal now raises an exception carrying
    // its reason.
    if (!ExecuteIfAllowedNow(start)) throw CommandCantExecuteException(start.GetStatus()->ReasonMessage, &start);
}

}  // namespace parlor
