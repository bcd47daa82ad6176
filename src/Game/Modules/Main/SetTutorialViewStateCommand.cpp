/*
 * Records a tutorial view in two steps: the check refuses without a save or for a viewed key, and
 * the execution then inserts the key into the save's TutorialModel.
 */
#include "Game/Modules/Main/SetTutorialViewStateCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Tutorial/TutorialDataProvider.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void SetTutorialViewStateCommand::Init(ContextBase& context) {
    VTCommand::Init(context);
    _tutorialDataProvider = &context.GetService<TutorialDataProvider>();
}

bool SetTutorialViewStateCommand::CanExecuteInternal(const Params& params, Status& status) {
    // Tested here because ExecuteInternal uses the container without a test of its own.
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    if (_tutorialDataProvider->HasViewedTutorial(params.TutorialKey)) {
        status.ReasonMessage = AlreadyViewedMessage;
        return false;
    }
    return true;
}

void SetTutorialViewStateCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    // Changes nothing if the key is already there.
    _gameMetaModelContainer->TutorialModel.ViewedTutorialKeys.insert(params.TutorialKey);
}

}  // namespace parlor
