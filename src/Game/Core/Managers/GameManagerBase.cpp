/*
 * Runs one mini-game level from launch to its win or lose flow. Init resolves the services and
 * takes over the level being played; Activate then launches it: model, view, goals pop-up,
 * tutorial, start report. A win waits for the result that the command service reports through
 * OnCommandExecuted, then leaves or loads the next level, while a loss may first offer a play-on.
 * One flag lets a launch end only once, and LaunchGame clears it. TearDownLevel and LaunchLevel
 * replace the view and launch again on the same manager.
 */
#include "Game/Core/Managers/GameManagerBase.h"

#include <exception>
#include <utility>

#include "Commands/AsyncCommand.h"
#include "Commands/GameLevelExitCommand.h"
#include "Commands/GameLevelLoseCommand.h"
#include "Commands/ICommand.h"
#include "Commands/LoadNextLevelDirectlyCommand.h"
#include "Commands/OpenLevelGoalsPopUpCommand.h"
#include "Contexts/ContextBase.h"
#include "Extensions/CommandExtensions.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Core/ILevelModel.h"
#include "Game/Core/IMiniGameLevelData.h"
#include "Game/Core/IViewDependant.h"
#include "Game/Core/Tutorial/ITutorialWidget.h"
#include "Game/Core/Tutorial/TutorialViewManagerBase.h"
#include "Game/Core/Views/ViewManagerBase.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/WinMinigameCommand.h"
#include "Game/Modules/Main/BootGameState.h"
#include "Game/Modules/PlayOn/PlayOnCommand.h"
#include "Services/AdsService/AdsService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Ui/PopUps/PlayOnAreYouSurePopUpPresenter.h"
#include "Ui/PopUps/PlayOnPopUpPresenter.h"
#include "Ui/Screens/ScreenIds.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Ref.h"

namespace parlor {

GameManagerBase::~GameManagerBase() = default;

// The order matters: UpdateLevelData reads the model container that ResolveServices has just
// looked up.
void GameManagerBase::Init(ContextBase& context) {
    Context = &context;
    ResolveServices();
    RegisterViewDependants();
    UpdateLevelData();
    // Held by a connection that ends with the manager: a scene that is gone hears no more wins.
    _commandExecuted = CommandService->CommandExecuted.Connect(
        [this](const VTCommand<>::Result& result, const CommandContext& commandContext) { OnCommandExecuted(result, commandContext); });
}

// The launch runs on as a detached task, so Activate returns before the level has started;
// LevelStarted tells when it has.
void GameManagerBase::Activate() { LaunchGame().Forget(); }

void GameManagerBase::ResolveServices() {
    _viewManager = &Context->GetService<ViewManagerBase>();
    _analyticsService = &Context->GetService<IAnalyticsService>();
    _inventoryDataProvider = &Context->GetService<InventoryDataProvider>();
    _menuPresenter = &Context->GetService<GameMenuScreenPresenter>();
    CommandService = &Context->GetService<parlor::CommandService>();
    _uiManagerService = &Context->GetService<IUiManagerService>();
    _modelContainerService = &Context->GetService<IModelContainerService>();
    _levelProgressionDataProvider = &Context->GetService<LevelProgressionDataProvider>();
    _crashlyticsService = &Context->GetService<ICrashlyticsService>();
    // The ads service is optional and may be null, so its use in LaunchGame is guarded.
    _adsService = Context->TryGetService<AdsService>();
    // Just one of the two tutorial systems is looked up; the other pointer is not set here, which
    // is why later code asks UseOldTutorial() before choosing one.
    if (UseOldTutorial())
        _tutorialManager = &Context->GetService<TutorialViewManagerBase>();
    else
        _tutorialWidget = &Context->GetService<ITutorialWidget>();
}

void GameManagerBase::DeInit() {
    if (UseOldTutorial() && _tutorialManager) _tutorialManager->DeInit();
}

engine::Task<void> GameManagerBase::PrepareView() { co_return; }

// Reports the start to analytics and crash reporting, once the tutorial step is done. Without
// level data there is nothing to report and the task simply completes.
engine::Task<void> GameManagerBase::StartGame() {
    if (_levelData) {
        _analyticsService->LevelStart(Minigame(), *_levelData, _inventoryDataProvider->GetAllResources(),
                                      CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Start));
        _crashlyticsService->SetLevelInfo(_levelData->LevelGuid().ToString('D'), Minigame(),
                                          _levelProgressionDataProvider->TotalLevelsWon());
    }
    co_return;
}

// Takes the level from the progression model's current entry, so that entry must be set before
// Init or LaunchLevel. When there is none, the level data held so far stays in place.
void GameManagerBase::UpdateLevelData() {
    auto meta = _modelContainerService->GetContainer<GameMetaModelContainer>();
    // The conditional yields a temporary optional, which the reference keeps alive to the end of
    // the method; a missing container and a missing entry both come out empty.
    const auto& entry = meta ? meta->LevelProgressionModel.CurrentlyPlayingSequenceEntry : std::nullopt;
    if (!entry) {
        PARLOR_ELOG_WARNING("[GameManager] No level is playing: the scene has no level to launch");
        return;
    }
    ConfigureLevelData(entry->LevelData, entry->SkipReward);
}

void GameManagerBase::ConfigureLevelData(std::shared_ptr<const IMiniGameLevelData> levelData, bool skipReward) {
    _levelData = std::move(levelData);
    _skipReward = skipReward;
}

// Hears the result of each command the service reports and keeps only a win's. Context and result
// are copied because they are needed after this callback has returned; the stored context is what
// ends the wait in OpenWinResultUi.
void GameManagerBase::OnCommandExecuted(const VTCommand<>::Result& result, const CommandContext& context) {
    const auto* win = dynamic_cast<const WinMinigameCommandResult*>(&result);
    if (!win) return;
    _winCommandContext = context;
    _winCommandResult = std::make_shared<WinMinigameCommandResult>(*win);
}

// Prepares the level and shows its goals, with the tutorial and the start handed to the goals
// command as a follow-up. A call made while a launch is still running returns at once and changes
// nothing.
engine::Task<void> GameManagerBase::LaunchGame() {
    if (_isLaunchingGame) co_return;
    // A win kept from the previous level would end the next wait in OpenWinResultUi at once,
    // before the new win has reported.
    _winCommandContext.reset();
    _winCommandResult.reset();
    _isLaunchingGame = true;
    _hasTriggeredWinOrLose = false;
    // The exception is held back so that the launching flag is cleared first. It is then rethrown,
    // and LevelStarted is not emitted for a failed launch.
    std::exception_ptr failure;
    try {
        _levelModel = CreateLevelModel();
        if (_adsService) _adsService->NotifyLevelStarted(_levelProgressionDataProvider->TotalLevelsWon());
        co_await PrepareView();
        // The goal is told first; the board takes taps only once the level has started.
        engine::Ref<GameManagerBase> owner(this);
        // The command holds a Ref instead of this, since the manager may be gone by the time the
        // pop-up runs it; then it gets a completed task and nothing starts.
        auto start = std::make_shared<AsyncCommand>([owner] {
            GameManagerBase* alive = owner.Get();
            return alive ? alive->LaunchGameWithTutorial() : engine::Task<void>::CompletedTask();
        });
        co_await CommandBase::Create<OpenLevelGoalsPopUpCommand>(*Context, Minigame(), std::move(start))->ExecuteAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared whatever happened, so that a later launch can run.
    _isLaunchingGame = false;
    if (failure) std::rethrow_exception(failure);
    LevelStarted.Emit();
}

// Waits for the tutorial call before StartGame, so the level start is reported after it. A missing
// tutorial object skips only the tutorial, not the start.
engine::Task<void> GameManagerBase::LaunchGameWithTutorial() {
    if (UseOldTutorial()) {
        if (_tutorialManager) co_await _tutorialManager->TryShowGameItemTutorial();
    } else if (_tutorialWidget) {
        co_await _tutorialWidget->TryActivateHandlerTutorial();
    }
    co_await StartGame();
}

// Ends the level as won. The first win or loss of a launch counts, and later calls of either kind
// return until LaunchGame clears the flag.
void GameManagerBase::TriggerWin() {
    if (_hasTriggeredWinOrLose) return;
    // A level run from the editor goes back there without analytics or result screens, and leaves
    // the end flag unset.
    if (BootGameState::IsUsingLevelEditor) {
        if (BootGameState::BackToEditorDelegate) BootGameState::BackToEditorDelegate();
        return;
    }
    _hasTriggeredWinOrLose = true;
    _analyticsService->FireLevelEnded(IAnalyticsService::LevelStatus::Win, std::nullopt);
    // Only these games have their win command run here. A standard exception from it is logged and
    // the result flow still opens, so the player is not left on the board.
    if (IsPreCommandArchGame()) {
        try {
            WinPreCommandArchitectureMinigameCommandExtensions::ExecuteWinPreCommandArchitectureMinigameCommand(*CommandService);
        } catch (const std::exception& error) {
            _crashlyticsService->LogError("LevelWinFailed", std::string("[GameManager] The win did not run: ") + error.what());
        }
    }
    OpenWinResultUi().Forget();
}

engine::Task<void> GameManagerBase::OpenWinResultUi() {
    // The win's result normally arrives within the win's own execution; a win that never reports
    // (refused or failed) must not leave the player on a finished board for ever.
    for (int frame = 0; !_winCommandContext && frame < WinResultWaitFrames; ++frame) co_await engine::NextFrame();
    // A missing result is logged only; the completion report and the exit or next level follow all
    // the same.
    if (!_winCommandContext)
        _crashlyticsService->LogError("WinResultMissing", "[GameManager] The win's result did not arrive within " +
                                                              std::to_string(WinResultWaitFrames) + " frames");
    _analyticsService->LevelComplete(CreateAdditionalParamsForAnalytics(IAnalyticsService::LevelStatus::Win));
    // A level that skips its reward goes straight to the next one; any other leaves through the
    // exit command.
    if (_skipReward)
        ExecuteCommand(CommandBase::Create<LoadNextLevelDirectlyCommand>(*Context, *this, _menuPresenter));
    else
        ExecuteCommand(CommandBase::Create<GameLevelExitCommand>(*Context, *this));
}

// Ends the level as lost, under the same flag as TriggerWin. The lose analytics are sent by
// ProceedLose, so a direct call here sends none.
void GameManagerBase::TriggerLose() {
    if (_hasTriggeredWinOrLose) return;
    _hasTriggeredWinOrLose = true;
    if (IsPreCommandArchGame()) {
        auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(*CommandService);
        std::shared_ptr<const IVTCommandStatus> status;
        if (end.CanExecute(status))
            end.Execute();
        else  // the level is over either way: the player still gets the lose flow
            ELog::LogError("[GameManager] The level's end was refused: " + (status ? status->GetReasonMessage() : std::string()));
    }
    ExecuteCommand(CommandBase::Create<GameLevelLoseCommand>(*Context, *this));
}

// Offers a play-on and gives the level up when it is declined or cannot run. The task yields true
// when the level is lost and false when play goes on. The end is reported to analytics before the
// offer, so a level that is played on has been reported as lost too.
engine::Task<bool> GameManagerBase::ProceedLose(MiniGameFailReason failReason, BoosterFilter legacyCanUseBooster) {
    _analyticsService->FireLevelEnded(IAnalyticsService::LevelStatus::Lose, failReason);
    PlayOnUserDecisionResult decision = co_await TriggerPlayOnFlow(failReason, std::move(legacyCanUseBooster));
    if (decision.DidActivatePlayOn && decision.Command) {
        bool playedOn = false;
        std::string refusal;
        std::shared_ptr<const PlayOnCommand::Status> status;
        // Asked again although the offer already checked it, as the state may have changed while
        // the pop-ups were open. A refusal and an exception from Execute both end in the lose flow
        // below.
        if (decision.Command->CanExecute(status, true)) {
            try {
                decision.Command->Execute();
                playedOn = true;
            } catch (const std::exception& error) {
                refusal = error.what();
            }
        } else {
            refusal = status ? status->ReasonMessage : std::string();
        }
        if (playedOn) co_return false;
        // Accepted, but the continue can no longer be paid or applied: the level is lost.
        ELog::LogError("[GameManager] The play-on could not run: " + refusal);
    }
    TriggerLose();
    co_return true;
}

// Decides whether a continue can be offered, then asks up to twice: the offer itself and, if
// declined, an are-you-sure pop-up. Each answer carries the command, so the caller need not look
// it up again.
engine::Task<PlayOnUserDecisionResult> GameManagerBase::TriggerPlayOnFlow(MiniGameFailReason failReason,
                                                                         BoosterFilter legacyCanUseBooster) {
    co_await engine::Delay(PlayOnOfferDelaySeconds);
    PlayOnCommand& command = PlayOnCommandExtensions::GetPlayOnCommand(*CommandService, failReason);
    std::shared_ptr<const PlayOnCommand::Status> status;
    const bool canExecute = command.CanExecute(status, true);
    // A play-on blocked only by missing resources is still offered; any other refusal drops the
    // offer.
    bool offer = canExecute || (status && status->IsOnlyMissingResources);
    // The filter can withdraw an offer but not create one. It is given null when the status names
    // no entry or no booster.
    if (offer && legacyCanUseBooster) {
        const BoosterConfig* booster = status && status->PlayOnEntry ? status->PlayOnEntry->BoosterConfig.Get() : nullptr;
        offer = legacyCanUseBooster(booster);
    }
    if (!offer) co_return PlayOnUserDecisionResult{false, &command};

    PlayOnUserDecisionResult first = co_await OpenPlayOnPopUp(ScreenIds::PlayOnPopUp, command, false);
    first.Command = &command;
    if (first.DidActivatePlayOn) co_return first;
    PlayOnUserDecisionResult second = co_await OpenPlayOnPopUp(ScreenIds::PlayOnAreYouSurePopUp, command, true);
    second.Command = &command;
    if (second.DidActivatePlayOn) co_return second;
    co_await engine::Delay(PlayOnDeclinedDelaySeconds);
    co_return PlayOnUserDecisionResult{false, &command};
}

// Opens one of the two play-on pop-ups and waits for the player's answer.
engine::Task<PlayOnUserDecisionResult> GameManagerBase::OpenPlayOnPopUp(const char* screenId, PlayOnCommand& command,
                                                                       bool areYouSure) {
    engine::TaskCompletionSource<PlayOnUserDecisionResult> decided;
    // The task is taken before the source is moved into the presenter, because afterwards this
    // coroutine no longer holds a source to ask.
    engine::Task<PlayOnUserDecisionResult> decision = decided.GetTask();
    WindowCallbacks callbacks;
    callbacks.OnError = [screenId] { ELog::LogError(std::string("[GameManager] ") + screenId + " did not open"); };
    // The presenter holds the only source: a popup that goes away unanswered cancels the wait.
    if (areYouSure)
        _uiManagerService->OpenScreen(screenId, std::make_shared<PlayOnAreYouSurePopUpPresenter>(*Context, command, std::move(decided)),
                                      std::move(callbacks));
    else
        _uiManagerService->OpenScreen(screenId, std::make_shared<PlayOnPopUpPresenter>(*Context, command, std::move(decided)),
                                      std::move(callbacks));
    PlayOnUserDecisionResult result;
    try {
        result = co_await decision;
    } catch (...) {
        result = PlayOnUserDecisionResult{};  // no answer counts as declined
    }
    // The decision arrives while the screen stack is still closing the pop-up: the flow goes on
    // (and may open the next pop-up) once it is done.
    co_await engine::NextFrame();
    co_return result;
}

// Runs the complete lose flow, not just the offer: declining it ends the level.
void GameManagerBase::TriggerPlayOn() { ProceedLose(MiniGameFailReason::OutOfAttempts).Forget(); }

// First half of a level change, to be followed by LaunchLevel. Dependants are told while the old
// view still exists, so they can let go of it before it is torn down.
void GameManagerBase::TearDownLevel() {
    for (IViewDependant* dependant : _viewDependants) dependant->BeforeViewChanged();
    _viewManager->TearDownView();
    DeInit();
}

// Second half of a level change. The new view exists before the dependants hear of it, and the
// level data is read again before the launch that builds the model from it.
void GameManagerBase::LaunchLevel() {
    _viewManager->CreateView();
    for (IViewDependant* dependant : _viewDependants) dependant->OnViewChanged();
    UpdateLevelData();
    LaunchGame().Forget();
}

void GameManagerBase::ExecuteCommand(std::shared_ptr<ICommand> command) { CommandExtensions::ExecuteCommand(std::move(command)); }

// Taps need both the tutorial's consent and a model that can be played. A missing tutorial object
// counts as consent, but a missing model refuses, as before the first launch has created one.
bool GameManagerBase::IsUiClickAllowed() const {
    bool tutorialAllows = true;
    if (UseOldTutorial())
        tutorialAllows = !_tutorialManager || _tutorialManager->IsUiClickAllowed();
    else
        tutorialAllows = !_tutorialWidget || _tutorialWidget->IsUiClickAllowed();
    return tutorialAllows && _levelModel && _levelModel->CanPlay();
}

bool GameManagerBase::IsLevelSolved() const { return _levelModel && _levelModel->IsLevelSolved(); }

void GameManagerBase::TriggerWinCheat() {
    // For minigame values above 3 the win command is run here first, since TriggerWin runs one
    // only for pre-command games.
    if (static_cast<int>(Minigame()) > 3) WinMinigameCommandExtensions::ExecuteWinMinigameCommand(*CommandService);
    TriggerWin();
}

// The configured level decides. Before there is one, the progression provider is asked, and
// TableSort is the fallback until the services are resolved.
MiniGameType GameManagerBase::Minigame() const {
    if (_levelData) return _levelData->Minigame();
    return _levelProgressionDataProvider ? _levelProgressionDataProvider->CurrentlyPlayingMinigame() : MiniGameType::TableSort;
}

std::int32_t GameManagerBase::CurrentLevelIndex() const {
    return _levelProgressionDataProvider ? _levelProgressionDataProvider->GetCurrentlyPlayingLevelIndex() : 0;
}

// Keeps a plain pointer without owning it, so the dependant must stay alive for as long as levels
// are torn down and launched. One added twice is told twice.
void GameManagerBase::AddViewDependant(IViewDependant& dependant) { _viewDependants.push_back(&dependant); }

}  // namespace parlor
