#include "Commands/GameLevelLoseCommand.h"

#include <memory>

#include "Commands/ActionCommand.h"
#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CompositeCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/PopUps/LevelLosePopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

GameLevelLoseCommand::GameLevelLoseCommand(ContextBase& context, GameManagerBase& gameManager)
    : _context(&context), _gameManager(&gameManager) {}

bool GameLevelLoseCommand::CanExecute() {
    GameManagerBase* manager = _gameManager.Get();
    auto* states = ServiceLocator::Global().TryGet<IGameStateService>();
    return manager && _context && states &&
           states->CurrentState() == MiniGameTypeExtensions::ToGameStateType(manager->Minigame());
}

engine::Task<void> GameLevelLoseCommand::ExecuteAsync() {
    GameManagerBase* manager = _gameManager.Get();
    ContextBase* context = _context.Get();
    if (!manager || !context) co_return;
    context->GetService<IAnalyticsService>().LevelFail(
        manager->CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Lose));
    // Try again: close, relaunch the level under the same manager and refresh the HUD.
    engine::Ref<GameManagerBase> relaunched(manager);
    auto tryAgain = std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
        CommandBase::Create<CloseTopWindowCommand>(false), std::make_shared<ActionCommand>([relaunched] {
            GameManagerBase* alive = relaunched.Get();
            if (!alive) return;
            alive->LaunchLevel();
            if (GameMenuScreenPresenter* hud = alive->MenuPresenter()) hud->Refresh();
        })});
    WindowCallbacks callbacks;
    callbacks.OnError = [] { ELog::LogError(std::string("[GameLevelLoseCommand] ") + ScreenIds::LevelLosePopUp + " did not open"); };
    context->GetService<IUiManagerService>().OpenScreen(
        ScreenIds::LevelLosePopUp,
        std::make_shared<LevelLosePopUpPresenter>(*context, manager->Minigame(), LevelLosePopUpPresenter::LevelQuitSource::LevelLose,
                                                  std::move(tryAgain)),
        std::move(callbacks));
}

}  // namespace parlor
