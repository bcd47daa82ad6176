#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Core/MiniGameType.h"
#include "Game/Modules/LevelProgression/LevelStartOrLives.h"
#include "Ui/PopUps/LevelLosePopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;
class GameManagerBase;
class IAnalyticsService;
class ICommand;
class IGameStateService;
class IModelContainerService;
class LevelProgressionDataProvider;

// The lose popup of a lost or quit level. Try again ends a playing level and starts the mini-game
// again (a life), then runs the opener's try-again command; without lives it opens the lives
// popup and tries once more when it is the top window again. Home ends a playing level and runs
// the home command (by default: close, then the main menu). Both buttons are reported while a
// mini-game is being unlocked.
class LevelLosePopUpPresenter final : public ScreenPresenterBase<LevelLosePopUpView> {
public:
    enum class LevelQuitSource : std::int32_t { LevelLose = 0, LevelQuit = 1 };

    static constexpr const char* TryAgainText = "Try Again";

    LevelLosePopUpPresenter(ContextBase& context, MiniGameType miniGameType, LevelQuitSource levelQuitSource,
                            std::shared_ptr<ICommand> cmdTryAgain, std::shared_ptr<ICommand> commandHome = nullptr);

    void ResolveServices() override;
    void ShowView(WindowCallbacks callbacks = {}) override;
    void Dispose() override;

    // Try again was refused for missing lives and the lives popup opened.
    bool IsTryAgainWasPressedBeforeOutOfLives = false;

protected:
    void BindUiEvents() override;

private:
    void ProceedBtn();
    void ProceedHomeBtn();
    void OnViewFocused();
    bool TryStartLevelEditorRetry();
    // Tears the level down and starts the mini-game again when it may start; a new start of the mini-game; `openLivesPopUp`: missing lives open the out-of-lives popup.
    LevelStartOrLives::Answer Restart(MiniGameType miniGame, bool openLivesPopUp);
    void TrackLevelResultAction(const std::string& action);
    void LeaveWith(std::shared_ptr<ICommand> command);

    MiniGameType _miniGameType;
    LevelQuitSource _levelQuitSource;
    std::shared_ptr<ICommand> _cmdTryAgain;
    std::shared_ptr<ICommand> _cmdHome;
    IAnalyticsService* _analyticsService = nullptr;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    CommandService* _commandService = nullptr;
    IModelContainerService* _modelContainerService = nullptr;
    engine::Ref<GameManagerBase> _gameManager;
    IGameStateService* _gameStateService = nullptr;
    bool _hasLeft = false;
    engine::Connection _nextClicked;
    engine::Connection _homeClicked;
    engine::Connection _focused;
};

}  // namespace parlor
