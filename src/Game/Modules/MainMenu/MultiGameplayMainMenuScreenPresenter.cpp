#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreenPresenter.h"

#include "Contexts/ContextBase.h"
#include "Game/Modules/Main/UpdateDailyLoginStreakCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"

namespace parlor {

void MultiGameplayMainMenuScreenPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    auto& update = UpdateDailyLoginStreakCommandExtensions::GetUpdateDailyLoginStreakCommand(Context().GetService<CommandService>());
    if (update.CanExecute()) update.Execute();

    // Takes part in the next personal event now, and again whenever a new schedule arrives
    // while the screen is up.
    auto& personalEvents = Context().GetService<PersonalEventsService>();
    _scheduleUpdated = personalEvents.ScheduleUpdated.Connect([&personalEvents] { personalEvents.ParticipateInNextEvent(); });
    personalEvents.ParticipateInNextEvent();
}

}  // namespace parlor
