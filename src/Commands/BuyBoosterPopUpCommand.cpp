#include "Commands/BuyBoosterPopUpCommand.h"

#include <memory>

#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Inventory/CostResourceTrait.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/BuyBoosterPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"

namespace parlor {

engine::Task<void> BuyBoosterPopUpCommand::ExecuteCommandAsync() {
    // A booster without a price is not for sale: its popup would offer a purchase that cannot run.
    const ResourceConfig* resource = _boosterConfig->ResourceConfig.Get();
    const bool forSale = resource && resource->GetTrait<CostResourceTrait>();
    if (ContextBase* context = Context(); context && forSale) {
        // A popup that does not open is disposed at once by the stack, which answers false.
        UiManagerService().OpenScreen(ScreenIds::BuyBoosterPopUp, std::make_shared<BuyBoosterPopUpPresenter>(
                                                                      *context, _miniGameType, *_boosterConfig, _completionSource));
    } else {
        _completionSource.TrySetResult(false);
    }
    return engine::Task<void>::CompletedTask();
}

}  // namespace parlor
