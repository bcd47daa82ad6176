#pragma once

#include <memory>

#include "Commands/CommandBase.h"
#include "engine/core/Ref.h"

namespace parlor {

class CommandService;
class GameManagerBase;
class GameMenuScreenPresenter;
class GameMetaModelContainer;

// The next level under the same manager, allowed while a mini-game state is current and no
// level is playing (after a win): the start is checked first; when it may run, the level is torn
// down, the start executed and, from its listener, the level launched and the HUD refreshed. A
// start refused for missing lives opens the out-of-lives popup (WinScreen) instead, any other
// refusal goes to the main menu; the level is never torn down for a start that cannot run. Once
// that popup has closed the next level starts when it can now, else the main menu follows.
class LoadNextLevelDirectlyCommand final : public CommandBase {
public:
    // `afterLivesPopUp`: run again as the out-of-lives popup closes; lives still missing go home.
    LoadNextLevelDirectlyCommand(ContextBase& context, GameManagerBase& gameManager, GameMenuScreenPresenter* menuPresenter,
                                 bool afterLivesPopUp = false)
        : CommandBase(&context), _gameManager(&gameManager), _menuPresenter(menuPresenter), _afterLivesPopUp(afterLivesPopUp) {}

protected:
    void ResolveServices() override;
    bool CanExecuteCommand() override;
    engine::Task<void> ExecuteCommandAsync() override;

private:
    engine::Ref<GameManagerBase> _gameManager;
    GameMenuScreenPresenter* _menuPresenter;
    bool _afterLivesPopUp = false;
    CommandService* _commandService = nullptr;
    std::shared_ptr<GameMetaModelContainer> _metaModelContainer;
};

}  // namespace parlor
