#include "Commands/BuyBoosterPopUpCommand.h"

#include <memory>

#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/BuyBoosterPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

engine::Task<void> BuyBoosterPopUpCommand::ExecuteCommandAsync() {
    if (ContextBase* context = Context()) {
        // A popup that does not open is disposed at once by the stack, which answers false.
        UiManagerService().OpenScreen(ScreenIds::BuyBoosterPopUp, std::make_shared<BuyBoosterPopUpPresenter>(
                                                                      *context, _miniGameType, *_boosterConfig, _completionSource));
    } else {
        _completionSource.TrySetResult(false);
    }
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
