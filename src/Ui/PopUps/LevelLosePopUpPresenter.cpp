/*
 * Runs the lose popup: retry the level or go home. A retry first ends the running mini-game, then
 * goes through the level editor path or through Restart, which may lead to the out-of-lives popup
 * instead; in that case the retry is repeated once when this view regains focus. Every exit passes
 * through LeaveWith, which sets _hasLeft so that later taps and focus events are ignored.
 */
#include "Ui/PopUps/LevelLosePopUpPresenter.h"

#include <utility>

#include "Commands/CloseTopWindowCommand.h"
#include "Commands/CompositeCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelStartRefusal.h"
#include "Game/Modules/LevelProgression/LevelStartOrLives.h"
#include "Game/Modules/LevelProgression/StartLevelEditorMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Ui/PopUps/LevelPopUpFlow.h"

namespace parlor {

LevelLosePopUpPresenter::LevelLosePopUpPresenter(ContextBase& context, MiniGameType miniGameType, LevelQuitSource levelQuitSource,
                                                 std::shared_ptr<ICommand> cmdTryAgain, std::shared_ptr<ICommand> commandHome)
    : ScreenPresenterBase(context),
      _miniGameType(miniGameType),
      _levelQuitSource(levelQuitSource),
      _cmdTryAgain(std::move(cmdTryAgain)),
      _cmdHome(std::move(commandHome)) {
    // Only the home command gets a default: close the top window, then change to the main menu. A
    // null try-again command stays null, and LeaveWith then just marks the popup as left.
    if (!_cmdHome)
        _cmdHome = std::make_shared<CompositeCommand>(std::vector<std::shared_ptr<ICommand>>{
            CommandBase::Create<CloseTopWindowCommand>(true), LevelPopUpFlow::ChangeToMainMenu()});
}

void LevelLosePopUpPresenter::ResolveServices() {
    ScreenPresenterBase::ResolveServices();
    _analyticsService = &Context().GetService<IAnalyticsService>();
    _levelProgressionDataProvider = &Context().GetService<LevelProgressionDataProvider>();
    _commandService = &Context().GetService<CommandService>();
    _modelContainerService = &Context().GetService<IModelContainerService>();
    _gameManager = &Context().GetService<GameManagerBase>();
    _gameStateService = &Context().GetService<IGameStateService>();
}

void LevelLosePopUpPresenter::ShowView(WindowCallbacks callbacks) {
    // The view is configured before the base shows it. The last argument is true only when the
    // level was quit, not for any other source.
    if (LevelLosePopUpView* view = View())
        view->Configure(_miniGameType, TryAgainText, _levelQuitSource == LevelQuitSource::LevelQuit);
    ScreenPresenterBase::ShowView(std::move(callbacks));
}

void LevelLosePopUpPresenter::BindUiEvents() {
    ScreenPresenterBase::BindUiEvents();
    LevelLosePopUpView* view = View();
    if (!view) return;
    _nextClicked = view->OnBtnClicked.Connect([this] { ProceedBtn(); });
    _homeClicked = view->OnHomeBtnClicked.Connect([this] { ProceedHomeBtn(); });
    _focused = view->Focused.Connect([this] { OnViewFocused(); });
}

void LevelLosePopUpPresenter::Dispose() {
    ScreenPresenterBase::Dispose();
    _nextClicked = {};
    _homeClicked = {};
    _focused = {};
}

// Returns true only if it restarted the level and left the popup. False means nothing was changed,
// so the caller can go on with the normal retry.
bool LevelLosePopUpPresenter::TryStartLevelEditorRetry() {
    if (!BootGameState::IsUsingLevelEditor || !_gameStateService) return false;
    std::shared_ptr<IMiniGameLevelData> level = _gameStateService->LevelToPlay();
    GameManagerBase* manager = _gameManager.Get();
    if (!level || !manager) return false;
    // The order matters: the running mini-game is ended if it still can be, the old level is torn
    // down, and only then does the new one start.
    auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(*_commandService);
    if (end.CanExecute()) end.Execute();
    manager->TearDownLevel();
    StartLevelEditorMinigameCommandExtensions::ExecuteStartLevelEditorMinigameCommand(*_commandService, level);
    TrackLevelResultAction("tryAgain");
    LeaveWith(_cmdTryAgain);
    return true;
}

// Asks for a new start of the given game and returns how that went. The lambda is the start step
// itself: it tears down the lost level, then executes the start command. The callers use the
// answer to tell an opened lives popup from other outcomes.
LevelStartOrLives::Answer LevelLosePopUpPresenter::Restart(MiniGameType miniGame, bool openLivesPopUp) {
    LevelStartOrLives::Request request;
    request.Game = miniGame;
    request.LivesSource = LivesCenterPopUpCommand::Source::LoseScreen;
    request.OpenLivesPopUp = openLivesPopUp;
    std::string reason;
    const LevelStartOrLives::Answer answer = LevelStartOrLives::Run(
        Context(), request,
        [this](StartMinigameCommand& start) {
            if (GameManagerBase* manager = _gameManager.Get()) manager->TearDownLevel();
            // The start may close this popup, so its callback checks this reference before
            // touching the presenter; once the view is gone, it neither tracks nor leaves.
            engine::Ref<LevelLosePopUpView> view(View());
            start.Execute([this, view](const StartMinigameCommand::Result&, const CommandContext&) {
                if (!view) return;
                TrackLevelResultAction("tryAgain");
                LeaveWith(_cmdTryAgain);
            });
        },
        &reason);
    // The reason is passed on only for a refusal.
    if (answer == LevelStartOrLives::Answer::Refused)
        LevelStartRefusal::Tell(Context(), miniGame, reason, "[LevelLosePopUpPresenter]");
    return answer;
}

void LevelLosePopUpPresenter::ProceedBtn() {
    // _hasLeft is tested first, so a tap after leaving can't start a second editor retry.
    if (_hasLeft || TryStartLevelEditorRetry()) return;
    // Read before the end command runs, so this restart doesn't depend on what ending the game
    // does to the provider.
    const MiniGameType playing = _levelProgressionDataProvider->CurrentlyPlayingMinigame();
    auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(*_commandService);
    if (end.CanExecute()) end.Execute();
    // A start that ran may have closed this popup and disposed of this presenter: nothing of it is
    // touched then. The out-of-lives popup's close brings the focus back here, later.
    if (Restart(playing, true) == LevelStartOrLives::Answer::LivesPopUp) IsTryAgainWasPressedBeforeOutOfLives = true;
}

// Finishes a retry that the lives popup held up. With no lives, the tap calls Restart with true
// and sets the flag; when focus returns, the flag is cleared and Restart runs with false, so the
// lives popup isn't requested a second time. Focus events without a pending retry do nothing.
void LevelLosePopUpPresenter::OnViewFocused() {
    if (!IsTryAgainWasPressedBeforeOutOfLives || _hasLeft) return;
    // Cleared before retrying, so one tap leads to at most one automatic retry, even if that retry
    // brings another focus event.
    IsTryAgainWasPressedBeforeOutOfLives = false;
    if (TryStartLevelEditorRetry()) return;
    Restart(_levelProgressionDataProvider->CurrentlyPlayingMinigame(), false);
}

void LevelLosePopUpPresenter::ProceedHomeBtn() {
    if (_hasLeft) return;
    auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(*_commandService);
    if (end.CanExecute()) end.Execute();
    // Tracked before leaving, since the default home command closes this window.
    TrackLevelResultAction("home");
    LeaveWith(_cmdHome);
}

// A second tap while the popup closes does nothing.
void LevelLosePopUpPresenter::LeaveWith(std::shared_ptr<ICommand> command) {
    // Marked as left and unsubscribed before the command starts, because the command may close the
    // popup. It is taken by value, so it doesn't rely on the presenter's member while it is being
    // started.
    _hasLeft = true;
    if (LevelLosePopUpView* view = View()) view->Unsubscribe();
    if (command) CommandExtensions::StartCommand(std::move(command));
}

void LevelLosePopUpPresenter::TrackLevelResultAction(const std::string& action) {
    std::optional<LevelProgressionDataProvider::UnlockProgress> progress = _levelProgressionDataProvider->GetCurrentUnlockProgress();
    // Without unlock progress the action isn't reported at all, though the retry or the way home
    // still goes ahead.
    if (!progress) return;
    _analyticsService->TrackLevelResultAction("lose", action, _levelProgressionDataProvider->GetCurrentlyPlayingLevelIndex(),
                                              std::nullopt, progress->first, progress->second, false);
}

}  // namespace parlor
