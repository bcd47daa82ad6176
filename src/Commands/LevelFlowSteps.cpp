/*
 * Moves the player from one attempt to the next, or out to the main menu when the start is
 * refused. The start command reports through a callback, which StartNextAttempt turns into an
 * awaitable result with a completion source. BackToMainMenu serves as its refusal path and can
 * also be called alone.
 */
#include "Commands/LevelFlowSteps.h"

#include <memory>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Ref.h"

namespace parlor {

engine::Task<bool> LevelFlowSteps::StartNextAttempt(GameManagerBase& gameManager, GameMenuScreenPresenter* hud) {
    // The teardown comes before the check, so a refused start has no level to return to and has to
    // leave for the menu.
    gameManager.TearDownLevel();
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(gameManager.Commands(), gameManager.Minigame());
    std::shared_ptr<const StartMinigameCommand::Status> status;
    if (!start.CanExecute(status, true)) {
        // The status can still be null after a refusal, in which case the logged reason is empty.
        PARLOR_ELOG("[LevelFlow] The next attempt cannot start (" + (status ? status->ReasonMessage : std::string()) +
                  "): back to the main menu");
        co_await BackToMainMenu();
        co_return false;
    }
    engine::TaskCompletionSource<bool> launched;
    engine::Task<bool> whenLaunched = launched.GetTask();
    GameMenuScreenPresenter* shownHud = hud ? hud : gameManager.MenuPresenter();
    engine::Ref<GameManagerBase> manager(&gameManager);
    // The listener captures the completion source by value and the manager through a Ref, so
    // neither depends on the caller's references.
    start.Execute([manager, shownHud, launched](const StartMinigameCommand::Result&, const CommandContext&) mutable {
        GameManagerBase* alive = manager.Get();
        if (!alive) {
            // The result is set even when the manager is gone, otherwise the co_await below would
            // never finish.
            launched.TrySetResult(false);
            return;
        }
        alive->LaunchLevel();
        if (shownHud) shownHud->Refresh();
        launched.TrySetResult(true);
    });
    co_return co_await whenLaunched;
}

engine::Task<void> LevelFlowSteps::BackToMainMenu() {
    // Not within the caller's frame: leaving disposes the game scene and its manager, which may be
    // deep in its win or loss on the stack below.
    co_await engine::NextFrame();
    // Looked up after the frame has passed, so both the service and the permitted transition are
    // judged as they stand then.
    auto* states = ServiceLocator::Global().TryGet<IGameStateService>();
    if (!states || !states->CanTransitionTo(GameStateType::Main)) co_return;
    co_await states->ChangeState(GameStateType::Main);
}

}  // namespace parlor
