#include "Commands/OpenRecipySelectionPopUpCommand.h"

#include "Contexts/ContextBase.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/StandIns/StandInPopUps.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

engine::Task<void> OpenRecipySelectionPopUpCommand::ExecuteCommandAsync() {
    if (ContextBase* context = Context())
        UiManagerService().OpenScreen(ScreenIds::RecipySelectionPopUp, StandInPopUps::RecipeSelection(*context, _gameType));
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
