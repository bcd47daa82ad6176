/*
 * Starts the next level from a win, or falls back to the lives popup or the main menu.
 * LevelStartOrLives::Run decides which: its callback tears down and starts, and its answer tells
 * ExecuteCommandAsync whether to wait for the launch, stop or go home. When the lives popup takes
 * over, its closing creates a second command of this type with the flag set, which may start the
 * level but may not open the popup again.
 */
#include "Commands/LoadNextLevelDirectlyCommand.h"

#include <memory>
#include <string>

#include "Commands/ICommand.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/LevelProgression/LevelStartOrLives.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateTypeExtensions.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/PopUps/LevelPopUpFlow.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void LoadNextLevelDirectlyCommand::ResolveServices() {
    ContextBase* context = Context();
    if (!context) return;
    _commandService = &context->GetService<CommandService>();
    _metaModelContainer = context->GetService<IModelContainerService>().GetContainer<GameMetaModelContainer>();
}

bool LoadNextLevelDirectlyCommand::CanExecuteCommand() {
    // The container is tested before its model is read, so an unresolved container answers false.
    return _gameManager && _metaModelContainer && GameStateTypeExtensions::IsMiniGameState(GameStateService().CurrentState()) &&
           !_metaModelContainer->LevelProgressionModel.CurrentlyPlayingSequenceEntry;
}

engine::Task<void> LoadNextLevelDirectlyCommand::ExecuteCommandAsync() {
    // Checked again here because the state may have changed since the command was created; passing
    // it also guarantees the manager used below is not null.
    if (!CanExecuteCommand()) co_return;
    GameManagerBase* manager = _gameManager.Get();
    ContextBase* context = Context();
    engine::TaskCompletionSource<void> launched;
    engine::Task<void> whenLaunched = launched.GetTask();
    GameMenuScreenPresenter* hud = _menuPresenter ? _menuPresenter : manager->MenuPresenter();
    engine::Ref<GameManagerBase> owner(manager);
    LevelStartOrLives::Request request;
    request.Game = manager->Minigame();
    request.LivesSource = LivesCenterPopUpCommand::Source::WinScreen;
    // This limits the popup to one per chain: the first run has the flag false and may open it,
    // the rerun has it true and may not.
    request.OpenLivesPopUp = !_afterLivesPopUp;
    // The board is finished and the HUD gone: once the popup closes, the level starts or the menu follows.
    request.AfterLivesPopUp = [context = engine::Ref<ContextBase>(context), owner, hud = _menuPresenter] {
        ContextBase* scene = context.Get();
        GameManagerBase* alive = owner.Get();
        if (!scene || !alive) return;
        // The rerun gets the presenter originally given, possibly null, and picks the manager's
        // own one again if needed.
        CommandExtensions::StartCommand(CommandBase::Create<LoadNextLevelDirectlyCommand>(*scene, *alive, hud, true));
    };
    std::string reason;
    const LevelStartOrLives::Answer answer = LevelStartOrLives::Run(
        *context, request,
        [&](StartMinigameCommand& start) {
            manager->TearDownLevel();
            // The listener captures by value, as it may be called after this callback has
            // returned.
            start.Execute([owner, hud, launched](const StartMinigameCommand::Result&, const CommandContext&) mutable {
                if (GameManagerBase* alive = owner.Get()) {
                    alive->LaunchLevel();
                    if (hud) hud->RefreshView();
                }
                // Completed even if the manager is gone and nothing was launched, so that the wait
                // at the end is released.
                launched.TrySetResult();
            });
        },
        &reason);
    if (answer != LevelStartOrLives::Answer::Started) {
        PARLOR_ELOG("[LoadNextLevelDirectlyCommand] The next level cannot start (" + reason + ")");
        // With the lives popup open the command simply ends, because AfterLivesPopUp carries on
        // from there; going home now would take the scene away beneath the popup.
        if (answer != LevelStartOrLives::Answer::LivesPopUp) {
            std::shared_ptr<ICommand> home = LevelPopUpFlow::ChangeToMainMenu();
            co_await home->ExecuteAsync();
        }
        co_return;
    }
    // Only a started level gets here; after a refusal the listener was not registered and this
    // wait would not end.
    co_await whenLaunched;
}

}  // namespace parlor
