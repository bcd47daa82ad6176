/*
 * Connects the start popup of one mini-game to the actions its opener supplied and keeps the
 * displayed level current. ConfigureView fills the view once, and a matching result from the
 * command service fills it again through the same UpdateMinigameValues. Play and close taps arrive
 * as view signals and run the stored actions, with close also starting the command that removes
 * the window.
 */
#include "Ui/PopUps/StartMinigamePopUpPresenter.h"

#include <utility>

#include "Commands/CloseTopWindowCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/LevelProgression/MinigameConfig.h"
#include "Game/Modules/LevelProgression/SetSequenceIndexCommand.h"
#include "Services/CommandService/CommandService.h"

namespace parlor {

// The config is kept by address and must outlive the presenter. Both services are optional:
// without them the popup still opens, but shows the first level or does not follow jumps.
StartMinigamePopUpPresenter::StartMinigamePopUpPresenter(ContextBase& context, const MinigameConfig& minigame,
                                                         std::function<void()> playMiniGame, std::function<void()> popupClosed,
                                                         bool showLoseLife)
    : ScreenPresenterBase(context),
      _minigame(&minigame),
      _playMiniGame(std::move(playMiniGame)),
      _popupClosed(std::move(popupClosed)),
      _showLoseLife(showLoseLife),
      _levelProgressionDataProvider(context.TryGetService<LevelProgressionDataProvider>()),
      _commandService(context.TryGetService<CommandService>()) {}

void StartMinigamePopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    if (StartMinigamePopUpView* view = View()) {
        _closeClicked = view->CloseBtnClicked.Connect([this] { OnClose(); });
        _playClicked = view->PlayBtnClicked.Connect([this] { OnPlay(); });
    }
    if (_commandService)
        _commandExecuted = _commandService->CommandExecuted.Connect([this](const VTCommand<>::Result& result, const CommandContext&) {
            // The signal carries results of other commands too, so the cast picks out sequence
            // jumps. A jump in a different mini-game leaves this popup as it is.
            const auto* jump = dynamic_cast<const SetSequenceIndexCommand::Result*>(&result);
            if (jump && jump->Params.MiniGameType == _minigame->MiniGameType) UpdateMinigameValues();
        });
}

void StartMinigamePopUpPresenter::ConfigureView() {
    ScreenPresenterBase::ConfigureView();
    UpdateMinigameValues();
}

void StartMinigamePopUpPresenter::UpdateMinigameValues() {
    StartMinigamePopUpView* view = View();
    if (!view) return;
    const LevelProgressionSequenceModel* progression =
        _levelProgressionDataProvider ? _levelProgressionDataProvider->GetMinigameProgression(_minigame->MiniGameType) : nullptr;
    // Index 0 stands in when the provider or the game's progression is absent, and the view then
    // shows "Level 1".
    const int levelIndex = progression ? progression->CurrentLevelIndex : 0;
    view->Configure(levelIndex, _minigame->GameSpriteRef, _showLoseLife, _minigame->MiniGameType);
}

// The popup is not closed here; that is left to the opener's action.
void StartMinigamePopUpPresenter::OnPlay() {
    if (_playMiniGame) _playMiniGame();
}

// The closed action is taken before the close, which disposes this presenter when it ends.
void StartMinigamePopUpPresenter::OnClose() {
    // Emptying the member means a second tap on close finds no action to run again. The local copy
    // stays usable even if the presenter is disposed before the last line.
    std::function<void()> closed = std::exchange(_popupClosed, nullptr);
    CommandExtensions::StartCommand(CommandBase::Create<CloseTopWindowCommand>(true));
    if (closed) closed();
}

// The command service is not owned by the popup, so its connection must end here or later results
// would still reach a disposed presenter.
void StartMinigamePopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _closeClicked = {};
    _playClicked = {};
    _commandExecuted = {};
}

}  // namespace parlor
