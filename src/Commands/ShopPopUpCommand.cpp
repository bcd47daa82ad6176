#include "Commands/ShopPopUpCommand.h"

#include "Contexts/ContextBase.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/StandIns/StandInPopUps.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

engine::Task<void> ShopPopUpCommand::ExecuteCommandAsync() {
    if (ContextBase* context = Context()) UiManagerService().OpenScreen(ScreenIds::ShopPopUp, StandInPopUps::Shop(*context, _callback));
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
