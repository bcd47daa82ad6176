#include "Game/Modules/LevelProgression/SelectInitialMinigameCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

bool SelectInitialMinigameCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    if (_gameMetaModelContainer->LevelProgressionModel.HasSelectedInitialGameOption) {
        status.ReasonMessage = AlreadySelectedMessage;
        return false;
    }
    return true;
}

void SelectInitialMinigameCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    auto& progression = _gameMetaModelContainer->LevelProgressionModel;
    progression.HasSelectedInitialGameOption = true;
    progression.SelectedInitialGameOptionIndex = params.SelectedInitialGameIndex;
}

}  // namespace parlor
