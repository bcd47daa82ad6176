#include "Commands/LoadNextLevelDirectlyCommand.h"

#include "Commands/LevelFlowSteps.h"
#include "Contexts/ContextBase.h"
#include "Game/Core/Managers/GameManagerBase.h"

namespace parlor {

LoadNextLevelDirectlyCommand::LoadNextLevelDirectlyCommand(ContextBase& context, GameManagerBase& gameManager,
                                                           GameMenuScreenPresenter* hud)
    : _context(&context), _gameManager(&gameManager), _hud(hud) {}

engine::Task<void> LoadNextLevelDirectlyCommand::ExecuteAsync() {
    GameManagerBase* manager = _gameManager.Get();
    if (!manager) co_return;
    co_await LevelFlowSteps::StartNextAttempt(*manager, _hud);
}

}  // namespace parlor
