#pragma once

#include "Commands/ICommand.h"
#include "engine/core/Ref.h"

namespace parlor {

class ContextBase;
class GameManagerBase;
class GameMenuScreenPresenter;

// The next level without reward screens (a reward-less level was won): the level is torn down,
// the mini-game's next level started and launched under the same manager. Completes once the
// launch was asked for; a start that is refused goes back to the main menu.
class LoadNextLevelDirectlyCommand final : public ICommand {
public:
    LoadNextLevelDirectlyCommand(ContextBase& context, GameManagerBase& gameManager, GameMenuScreenPresenter* hud);

    bool CanExecute() override { return _gameManager.Get() != nullptr; }
    engine::Task<void> ExecuteAsync() override;

private:
    engine::Ref<ContextBase> _context;
    engine::Ref<GameManagerBase> _gameManager;
    GameMenuScreenPresenter* _hud;
};

}  // namespace parlor
