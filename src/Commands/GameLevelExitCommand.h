#pragma once

#include "Commands/ICommand.h"
#include "engine/core/Ref.h"

namespace parlor {

class ContextBase;
class GameManagerBase;

// The end of a won level with rewards: allowed while a mini-game state is current. The reward
// screens read the manager's win result; until they exist the player goes back to the main menu.
class GameLevelExitCommand final : public ICommand {
public:
    GameLevelExitCommand(ContextBase& context, GameManagerBase& gameManager);

    bool CanExecute() override;
    engine::Task<void> ExecuteAsync() override;

private:
    engine::Ref<ContextBase> _context;
    engine::Ref<GameManagerBase> _gameManager;
};

}  // namespace parlor
