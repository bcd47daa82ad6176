#pragma once

#include <functional>

#include "Ui/PopUps/StartMinigamePopUpView.h"
#include "Ui/Screens/ScreenPresenterBase.h"

namespace parlor {

class CommandService;
class LevelProgressionDataProvider;
class MinigameConfig;

// The start popup of one mini-game. It starts nothing itself: play runs the opener's play action;
// close closes the popup and then runs the closed action, once. A jump of the game's level
// sequence while it is open shows the new level.
class StartMinigamePopUpPresenter final : public ScreenPresenterBase<StartMinigamePopUpView> {
public:
    StartMinigamePopUpPresenter(ContextBase& context, const MinigameConfig& minigame, std::function<void()> playMiniGame,
                                std::function<void()> popupClosed, bool showLoseLife);

    void Dispose() override;

protected:
    void BindUiEvents() override;
    void ConfigureView() override;

private:
    void UpdateMinigameValues();
    void OnPlay();
    void OnClose();

    const MinigameConfig* _minigame;
    std::function<void()> _playMiniGame;
    std::function<void()> _popupClosed;
    bool _showLoseLife;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    CommandService* _commandService = nullptr;
    engine::Connection _closeClicked;
    engine::Connection _playClicked;
    engine::Connection _commandExecuted;
};

}  // namespace parlor
