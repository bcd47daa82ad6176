/*
 * Hands the callback to the shop presenter and opens the popup; the returned task is complete as
 * soon as OpenScreen returns, so awaiting it does not wait for the close.
 */
#include "Commands/ShopPopUpCommand.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/ShopPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

engine::Task<void> ShopPopUpCommand::ExecuteCommandAsync() {
    if (ContextBase* context = Context()) UiManagerService().OpenScreen(ScreenIds::ShopPopUp, std::make_shared<ShopPopUpPresenter>(*context, _callback));
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
