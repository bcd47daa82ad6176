#include "Commands/GameLevelLoseCommand.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/PopUps/LosePopUpPresenter.h"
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
    WindowCallbacks callbacks;
    callbacks.OnError = [] { ELog::LogError(std::string("[GameLevelLoseCommand] ") + ScreenIds::LosePopUp + " did not open"); };
    context->GetService<IUiManagerService>().OpenScreen(ScreenIds::LosePopUp,
                                                        std::make_shared<LosePopUpPresenter>(*context, *manager),
                                                        std::move(callbacks));
}

}  // namespace parlor
