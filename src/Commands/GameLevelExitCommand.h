#pragma once

#include "Commands/CommandBase.h"
#include "engine/core/Ref.h"

namespace parlor {

class ConfigService;
class GameManagerBase;
class GameMenuScreenPresenter;
class LevelProgressionDataProvider;

// The end of a won level with rewards, allowed while a mini-game state is current: the HUD goes,
// then the classic win popup ("LevelWinPopUp", next level or home) or, with the new reward
// screen, the mastery upgrade (when the win raised the badge, awaited until it closes) and the
// win reward popup. Completes once the win popup is open.
class GameLevelExitCommand final : public CommandBase {
public:
    GameLevelExitCommand(ContextBase& context, GameManagerBase& gameManager) : CommandBase(&context), _gameManager(&gameManager) {}

protected:
    void ResolveServices() override;
    bool CanExecuteCommand() override;
    engine::Task<void> ExecuteCommandAsync() override;

private:
    engine::Ref<GameManagerBase> _gameManager;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    GameMenuScreenPresenter* _menuPresenter = nullptr;
    ConfigService* _configService = nullptr;
};

}  // namespace parlor
