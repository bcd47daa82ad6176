#pragma once

#include "Commands/ICommand.h"
#include "engine/core/Ref.h"

namespace parlor {

class ContextBase;
class GameManagerBase;

// The lose flow of a level: allowed while the current game state is the manager's mini-game;
// reports the level's failure with the game's parameters and opens the lose pop-up, whose retry
// replays the level.
class GameLevelLoseCommand final : public ICommand {
public:
    GameLevelLoseCommand(ContextBase& context, GameManagerBase& gameManager);

    bool CanExecute() override;
    engine::Task<void> ExecuteAsync() override;

private:
    engine::Ref<ContextBase> _context;
    engine::Ref<GameManagerBase> _gameManager;
};

}  // namespace parlor
