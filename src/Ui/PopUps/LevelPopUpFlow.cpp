#include "Ui/PopUps/LevelPopUpFlow.h"

#include "Commands/AsyncCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/LevelFlowSteps.h"
#include "Contexts/ContextBase.h"
#include "Game/Modules/Lives/ClaimFirstInfiniteLifeGiftCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/InfiniteLivesGiftPresenter.h"
#include "Ui/PopUps/LivesBuyPopUpPresenter.h"
#include "Ui/PopUps/PopUpConfig.h"
#include "Ui/PopUps/PopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

namespace {

WindowCallbacks LogFailure(const char* screenId) {
    WindowCallbacks callbacks;
    callbacks.OnError = [screenId] { ELog::LogError(std::string("[LevelPopUpFlow] ") + screenId + " did not open"); };
    return callbacks;
}

}  // namespace

// No shop screen exists yet: the generic popup stands in for it and only closes.
void LevelPopUpFlow::OpenShop(ContextBase& context) {
    auto close = [] { return CommandBase::Create<CloseTopWindowCommand>(false); };
    PopUpConfig config("Shop", "Coin packs will be sold here.", "Ok", "Close", close(), close());
    context.GetService<IUiManagerService>().OpenScreen(ScreenIds::PopUp, std::make_shared<PopUpPresenter>(context, std::move(config)),
                                                       LogFailure(ScreenIds::PopUp));
}

void LevelPopUpFlow::OpenLivesCenterFromLoseScreen(ContextBase& context) {
    auto& screens = context.GetService<IUiManagerService>();
    auto& commands = context.GetService<CommandService>();
    if (ClaimFirstInfiniteLifeGiftCommandExtensions::GetClaimFirstInfiniteLifeGiftCommand(commands).CanExecute()) {
        screens.OpenScreen(ScreenIds::LivesGiftPopUp,
                           std::make_shared<InfiniteLivesGiftPresenter>(context, GiftKind::OneTimeRefill),
                           LogFailure(ScreenIds::LivesGiftPopUp));
        return;
    }
    screens.OpenScreen(ScreenIds::LivesCenterPopUp, std::make_shared<LivesBuyPopUpPresenter>(context),
                       LogFailure(ScreenIds::LivesCenterPopUp));
}

std::shared_ptr<ICommand> LevelPopUpFlow::ChangeToMainMenu() {
    return std::make_shared<AsyncCommand>([] { return LevelFlowSteps::BackToMainMenu(); });
}

}  // namespace parlor
