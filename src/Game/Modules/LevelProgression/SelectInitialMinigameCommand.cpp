/*
 * Records the first-game choice and sets the opening unlock states from it. The rule allows this
 * once per save, as the flag it tests is the one the execution sets. The execution then walks the
 * base configs in order and updates the matching progression models.
 */
#include "Game/Modules/LevelProgression/SelectInitialMinigameCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void SelectInitialMinigameCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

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
    // The choice is stored before the configs are fetched, because the play order follows from it.
    progression.HasSelectedInitialGameOption = true;
    progression.SelectedInitialGameOptionIndex = params.SelectedInitialGameIndex;
    bool unlockingChosen = false;
    for (const MinigameConfig* config : _levelProgressionDataProvider->GetBaseMinigameConfigs()) {
        LevelProgressionSequenceModel* model = progression.Find(config->MiniGameType);
        // A game without a progression is skipped and does not use up the single unlocking place.
        if (!model) continue;
        if (config->StarUnlockAmount == 0) {
            model->SequenceState = LevelSequenceState::Unlocked;
        } else if (!unlockingChosen) {
            // With star amounts 0, 0, 20, 50, the first two games become Unlocked, the third
            // Unlocking, and the fourth is left as it was. If no game needs stars,
            // UnlockingMiniGame keeps its earlier value.
            unlockingChosen = true;
            model->SequenceState = LevelSequenceState::Unlocking;
            progression.UnlockingMiniGame = config->MiniGameType;
        }
    }
}

}  // namespace parlor
