#pragma once

#include "Commands/CommandBase.h"
#include "engine/core/Ref.h"

namespace parlor {

class GameManagerBase;
class GameMenuScreenPresenter;
class IAnalyticsService;
class IHapticsService;
class MetaWrqGameScreenAudioService;

// The lost-level flow, allowed while the current game state is the manager's mini-game: the music
// stops, the failure is reported with the game's parameters, the Lose haptic plays and
// "LevelLosePopUp" opens; its try again closes it, restarts the music, relaunches the level and
// refreshes the HUD. Completes once the popup is open.
class GameLevelLoseCommand final : public CommandBase {
public:
    GameLevelLoseCommand(ContextBase& context, GameManagerBase& gameManager) : CommandBase(&context), _gameManager(&gameManager) {}

protected:
    void ResolveServices() override;
    bool CanExecuteCommand() override;
    engine::Task<void> ExecuteCommandAsync() override;

private:
    engine::Ref<GameManagerBase> _gameManager;
    IAnalyticsService* _analyticsService = nullptr;
    IHapticsService* _hapticsService = nullptr;
    GameMenuScreenPresenter* _menuPresenter = nullptr;
    // Absent in a scene without the game screen's audio.
    MetaWrqGameScreenAudioService* _audioService = nullptr;
};

}  // namespace parlor
