#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreenPresenter.h"

#include "Contexts/ContextBase.h"
#include "Game/Modules/Main/UpdateDailyLoginStreakCommand.h"
#include "Services/CommandService/CommandService.h"

namespace parlor {

void MultiGameplayMainMenuScreenPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    auto& update = UpdateDailyLoginStreakCommandExtensions::GetUpdateDailyLoginStreakCommand(Context().GetService<CommandService>());
    if (update.CanExecute()) update.Execute();
}

}  // namespace parlor
