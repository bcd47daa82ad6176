/*
 * Opens the recipe selection popup through the screen manager, or nothing when the context is
 * gone.
 */
#include "Commands/OpenRecipySelectionPopUpCommand.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/RecipySelectionPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

engine::Task<void> OpenRecipySelectionPopUpCommand::ExecuteCommandAsync() {
    if (ContextBase* context = Context())
        UiManagerService().OpenScreen(ScreenIds::RecipySelectionPopUp, std::make_shared<RecipySelectionPopUpPresenter>(*context, _gameType));
    // Not a coroutine: an exception from OpenScreen leaves this function directly, not through the
    // returned task.
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
