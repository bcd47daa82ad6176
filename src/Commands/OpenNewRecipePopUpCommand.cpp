/*
 * Opens the recipe popup and then polls the screen manager by window id, so completion follows the
 * window's state and not a signal from the presenter.
 */
#include "Commands/OpenNewRecipePopUpCommand.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/NewRecipePopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Transform.h"

namespace parlor {

OpenNewRecipePopUpCommand::OpenNewRecipePopUpCommand(ContextBase& context, MiniGameType gameType, engine::Transform* recipeFlyFrom)
    : CommandBase(&context), _gameType(gameType), _recipeFlyFrom(recipeFlyFrom) {}

engine::Task<void> OpenNewRecipePopUpCommand::ExecuteCommandAsync() {
    ContextBase* context = Context();
    // With the context gone the task completes without opening anything.
    if (!context) co_return;
    // Fetched once, so the loop reads no member of the command after its first suspension.
    IUiManagerService* screens = &UiManagerService();
    screens->OpenScreen(ScreenIds::NewRecipyPopUp, std::make_shared<NewRecipePopUpPresenter>(*context, _gameType, _recipeFlyFrom.Get()));
    while (screens->IsWindowOpen(ScreenIds::NewRecipyPopUp)) co_await engine::NextFrame();
}

}  // namespace parlor
