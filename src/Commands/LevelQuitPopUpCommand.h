#pragma once

#include <cstdint>

#include "Commands/CommandBase.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

class CommandService;
class ConfigService;
class GameManagerBase;
class GameMenuScreenPresenter;
class IAnalyticsService;
class LevelProgressionDataProvider;

// Leaving a level: the abandon reports go out while the level still plays (so they carry its
// parameters), then the level ends. Without the quit popup (the back button's confirmation) the
// manager is de-initialised and the game goes to the main menu. With it (giving up from the
// in-level settings) "LevelLosePopUp" opens while the game switcher is on, "LevelQuitPopUp" with
// the level's coins otherwise; their home goes to the main menu, their retry plays again.
class LevelQuitPopUpCommand final : public CommandBase {
public:
    LevelQuitPopUpCommand(ContextBase& context, bool shouldShowQuitPopup)
        : CommandBase(&context), _shouldShowQuitPopup(shouldShowQuitPopup) {}

protected:
    void ResolveServices() override;
    bool CanExecuteCommand() override { return true; }
    engine::Task<void> ExecuteCommandAsync() override;

private:
    // 0 when the mini-game cannot start again; else the last coins of the rewards for the
    // difficulty of the level it would start.
    std::int32_t CoinsReward(MiniGameType game);

    bool _shouldShowQuitPopup;
    GameMenuScreenPresenter* _menuPresenter = nullptr;
    GameManagerBase* _gameManager = nullptr;
    CommandService* _commandService = nullptr;
    ConfigService* _configService = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
};

}  // namespace parlor
