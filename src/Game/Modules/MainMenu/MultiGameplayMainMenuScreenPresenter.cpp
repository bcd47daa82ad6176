#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreenPresenter.h"

#include <memory>

#include "Commands/PlayMinigameCommand.h"
#include "Contexts/ContextBase.h"
#include "Game/Modules/MainMenu/PlayableMiniGamesService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Ui/Components/Inventory/CoinsWidgetView.h"
#include "Ui/Components/UiButton.h"
#include "Game/Modules/Main/UpdateDailyLoginStreakCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/PersonalEventsService/PersonalEventsService.h"

namespace parlor {

void MultiGameplayMainMenuScreenPresenter::ConfigureView() {
    MainMenuScreenPresenterBase::ConfigureView();
    auto& update = UpdateDailyLoginStreakCommandExtensions::GetUpdateDailyLoginStreakCommand(Context().GetService<CommandService>());
    if (update.CanExecute()) update.Execute();

    // Takes part in the next personal event now, and again whenever a new schedule arrives
    // while the screen is up.
    auto& personalEvents = Context().GetService<PersonalEventsService>();
    _scheduleUpdated = personalEvents.ScheduleUpdated.Connect([&personalEvents] { personalEvents.ParticipateInNextEvent(); });
    personalEvents.ParticipateInNextEvent();

    MultiGameplayMainMenuScreen* view = View();
    auto* playable = Context().TryGetService<PlayableMiniGamesService>();
    auto* gameStates = Context().TryGetService<IGameStateService>();
    if (!view) return;
    // No shop to open from the menu yet.
    if (CoinsWidgetView* coins = view->CoinsCounter()) coins->ConfigureClickable(false);
    if (!playable || !gameStates) return;
    auto& commands = Context().GetService<CommandService>();
    for (const auto& entry : playable->Entries()) {
        auto play = std::make_shared<PlayMinigameCommand>(commands, *gameStates, entry.Game);
        view->AddPlayButton(PlayableMiniGamesService::PlayButtonId(entry.Game), entry.Title).Subscribe([this, play] {
            // The menu closes as the game's state opens, taking this presenter with it; the run
            // keeps nothing of it past its start.
            if (play->CanExecute()) ExecuteCommandWithErrorHandling(play).Forget();
        });
    }
}

void MultiGameplayMainMenuScreenPresenter::ProceedPlayBtnClicked() {
    auto* playable = Context().TryGetService<PlayableMiniGamesService>();
    auto* gameStates = Context().TryGetService<IGameStateService>();
    if (IsUiInputBlocked() || !playable || !gameStates || playable->Entries().empty()) return;
    auto play = std::make_shared<PlayMinigameCommand>(Context().GetService<CommandService>(), *gameStates,
                                                      playable->Entries().front().Game);
    if (play->CanExecute()) ExecuteCommandWithErrorHandling(play).Forget();
}

}  // namespace parlor
