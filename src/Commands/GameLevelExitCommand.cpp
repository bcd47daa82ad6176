#include "Commands/GameLevelExitCommand.h"

#include "Commands/LevelFlowSteps.h"
#include "Contexts/ContextBase.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Services/GameStateService/GameStateTypeExtensions.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

GameLevelExitCommand::GameLevelExitCommand(ContextBase& context, GameManagerBase& gameManager)
    : _context(&context), _gameManager(&gameManager) {}

bool GameLevelExitCommand::CanExecute() {
    auto* states = ServiceLocator::Global().TryGet<IGameStateService>();
    return states && GameStateTypeExtensions::IsMiniGameState(states->CurrentState());
}

engine::Task<void> GameLevelExitCommand::ExecuteAsync() { co_await LevelFlowSteps::BackToMainMenu(); }

}  // namespace parlor
