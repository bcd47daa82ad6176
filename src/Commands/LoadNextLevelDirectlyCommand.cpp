#include "Commands/LoadNextLevelDirectlyCommand.h"

#include <memory>

#include "Commands/ChangeGameStateCommand.h"
#include "Commands/LivesCenterPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/GameStateTypeExtensions.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void LoadNextLevelDirectlyCommand::ResolveServices() {
    ContextBase* context = Context();
    if (!context) return;
    _commandService = &context->GetService<CommandService>();
    _metaModelContainer = context->GetService<IModelContainerService>().GetContainer<GameMetaModelContainer>();
}

bool LoadNextLevelDirectlyCommand::CanExecuteCommand() {
    return _gameManager && _metaModelContainer && GameStateTypeExtensions::IsMiniGameState(GameStateService().CurrentState()) &&
           !_metaModelContainer->LevelProgressionModel.CurrentlyPlayingSequenceEntry;
}

engine::Task<void> LoadNextLevelDirectlyCommand::ExecuteCommandAsync() {
    if (!CanExecuteCommand()) co_return;
    GameManagerBase* manager = _gameManager.Get();
    ContextBase* context = Context();
    auto& start = StartMinigameCommandExtensions::GetStartMinigameCommand(*_commandService, manager->Minigame());
    std::shared_ptr<const StartMinigameCommand::Status> status;
    if (!start.CanExecute(status, true)) {
        const bool livesMissing = status && status->AreLivesMissing;
        PARLOR_ELOG("[LoadNextLevelDirectlyCommand] The next level cannot start (" + (status ? status->ReasonMessage : std::string()) +
                    ")");
        if (livesMissing && !_afterLivesPopUp) {
            auto popUp = CommandBase::Create<LivesCenterPopUpCommand>(*context, LivesCenterPopUpCommand::Source::WinScreen);
            // The board is finished and the HUD gone: once the popup closes, the level starts or the menu follows.
            popUp->SetOnClosed([context = engine::Ref<ContextBase>(context), owner = engine::Ref<GameManagerBase>(manager),
                                hud = _menuPresenter] {
                ContextBase* scene = context.Get();
                GameManagerBase* alive = owner.Get();
                if (!scene || !alive) return;
                CommandExtensions::StartCommand(CommandBase::Create<LoadNextLevelDirectlyCommand>(*scene, *alive, hud, true));
            });
            CommandExtensions::StartCommand(std::move(popUp));
            co_return;
        }
        co_await ChangeGameStateCommand(GameStateType::Main).ExecuteAsync();
        co_return;
    }
    manager->TearDownLevel();
    engine::TaskCompletionSource<void> launched;
    engine::Task<void> whenLaunched = launched.GetTask();
    GameMenuScreenPresenter* hud = _menuPresenter ? _menuPresenter : manager->MenuPresenter();
    engine::Ref<GameManagerBase> owner(manager);
    start.Execute([owner, hud, launched](const StartMinigameCommand::Result&, const CommandContext&) mutable {
        if (GameManagerBase* alive = owner.Get()) {
            alive->LaunchLevel();
            if (hud) hud->RefreshView();
        }
        launched.TrySetResult();
    });
    co_await whenLaunched;
}

}  // namespace parlor
