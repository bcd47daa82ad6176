/*
 * Waits for a stretch of idle play, then pulses one hint set after another until something cancels
 * it. StartIdleWatchInternal starts IdleWatchAsync, which waits and then runs RunCycleAsync; that
 * takes sets from the engine and plays each through PlayHintSetAsync. Collects and play-ons
 * restart the wait, while pauses, new params and the end of play cancel it. The active flag and
 * the set of pause reasons are kept apart, so a pause outlasts a stop or a restart. The coroutines
 * run detached, and their cancellation tokens are what ends them.
 */
#include "Game/Minigames/TripleMatch/Views/TRMHintWidget.h"

#include <utility>
#include <vector>

#include "Game/Minigames/TripleMatch/Commands/TRMAddExtraTimeBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMCollectItemCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMLoseLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerFinishedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMWinLevelCommand.h"
#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Hints/TRMHintPulse.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Minigames/TripleMatch/Views/TRMHintFieldTargets.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "engine/async/Awaitables.h"
#include "engine/core/Application.h"

namespace parlor::triplematch {

void TRMHintWidget::Setup(TRMModelContainer* modelContainer, TRMGameFieldWidget* gameFieldWidget, TRMTrayWidget* trayWidget) {
    Setup(modelContainer, std::make_shared<TRMHintFieldTargets>(gameFieldWidget, trayWidget));
}

void TRMHintWidget::Setup(TRMModelContainer* modelContainer, std::shared_ptr<ITRMHintTargets> targets) {
    auto params = std::make_shared<Param>();
    params->ModelContainer = modelContainer;
    params->Targets = std::move(targets);
    SetParams(std::move(params));
}

void TRMHintWidget::InitInternal() {
    _levelProgression = Context->TryGetService<LevelProgressionDataProvider>();
    _uiManagerService = Context->TryGetService<IUiManagerService>();
    _popUpOpened.Disconnect();
    _popUpClosed.Disconnect();
    // Opening also clears the waiting flag, so a popup that opens after another closed, but before
    // the next update, keeps the Popup pause in place.
    _popUpOpened = MenuPresenter->OnPopUpOpened().Connect([this] {
        _waitingForWindowsToClose = false;
        Pause(TRMHintPauseReason::Popup);
    });
    // Resumes at the first frame with no window open, so a popup over another keeps hints off.
    _popUpClosed = MenuPresenter->OnPopUpClosed().Connect([this] { _waitingForWindowsToClose = true; });
    _applicationPause.Disconnect();
    _applicationPause = engine::Application::PauseChanged().Connect([this](bool paused) {
        if (paused) Pause(TRMHintPauseReason::Background);
        else Resume(TRMHintPauseReason::Background);
    });
}

void TRMHintWidget::InitializeResultHandlers(CommandResultDispatcher& dispatcher) {
    dispatcher.Register<TRMWinLevelCommand::Result>([this](const auto&, const CommandContext&) { EndPlay(); });
    dispatcher.Register<TRMLoseLevelCommand::Result>([this](const auto&, const CommandContext&) { EndPlay(); });
    dispatcher.Register<TRMTimerFinishedCommand::Result>([this](const auto&, const CommandContext&) { EndPlay(); });
    dispatcher.Register<TRMResetTrayItemsCommand::Result>([this](const auto&, const CommandContext&) {
        if (!_engine) return;
        // The engine learns of the refund before the countdown restarts, so the next set it gives
        // is chosen with the refund known.
        _engine->OnTrayRefunded();
        PlayOn();
    });
    dispatcher.Register<TRMAddExtraTimeBoosterCommand::Result>([this](const auto&, const CommandContext&) {
        if (_engine) PlayOn();
    });
    dispatcher.Register<TRMCollectItemCommand::Result>([this](const TRMCollectItemCommand::Result& result, const CommandContext&) {
        // While stopped, collects do not reach the engine.
        if (!_engine || !_isActive || !result.Params.Item) return;
        // A collect made while hints are paused but still active is reported too; only the new
        // countdown then has to wait for the resume.
        _engine->OnItemCollected(*result.Params.Item, result.MergedModels);
        ResetIdle();
    });
}

// The running cycle is cancelled before the engine it draws from is dropped. Params without a
// model container leave no engine, and a cycle then ends at once. No countdown starts here.
void TRMHintWidget::OnParamsChanged() {
    CancelAll();
    _engine.reset();
    const Param* params = Params().get();
    if (!params || !params->ModelContainer) return;
    const TRMModelContainer& level = *params->ModelContainer;
    _config = level.Config ? level.Config->Hint() : TRMHintConfig{};
    const int levelIndex = _levelProgression ? _levelProgression->GetCurrentlyPlayingLevelIndex() : 0;
    _engine = std::make_unique<TRMHintEngine>(level, _config, levelIndex);
}

void TRMHintWidget::StartIdleWatch() {
    // A repeated call returns here, so it does not set a running countdown back to zero.
    if (_isActive) return;
    _isActive = true;
    _destroyCt = GetGameObject().GetCancellationTokenOnDestroy();
    if (CanWatch()) StartIdleWatchInternal();
}

// Reasons are separate bits: pausing twice for the same reason needs one resume, while two
// different reasons need one each. Hints on screen are cancelled, not frozen, so a resume begins
// with the full idle wait.
void TRMHintWidget::Pause(TRMHintPauseReason reason) {
    _pauses.set(static_cast<std::size_t>(reason));
    CancelAll();
}

void TRMHintWidget::Resume(TRMHintPauseReason reason) {
    // Read before the bit is cleared, so that a resume with no pause set leaves the running
    // countdown alone.
    const bool wasPaused = IsPaused();
    _pauses.reset(static_cast<std::size_t>(reason));
    if (wasPaused && CanWatch()) StartIdleWatchInternal();
}

void TRMHintWidget::Stop() {
    _isActive = false;
    CancelAll();
}

void TRMHintWidget::EndPlay() {
    _isActive = false;
    CancelAll();
}

// A play-on after a loss: hints belong to the play again. A popup still open over the level
// (the offer itself) keeps them back until it closes.
void TRMHintWidget::PlayOn() {
    _isActive = true;
    // Only the Shuffle pause is lifted here; Popup and Background stay until their own events
    // clear them.
    _pauses.reset(static_cast<std::size_t>(TRMHintPauseReason::Shuffle));
    ResetIdle();
}

void TRMHintWidget::ResetIdle() {
    CancelAll();
    if (CanWatch()) StartIdleWatchInternal();
}

// Cancels the cycle and the idle wait and drops both sources. With nothing running it does
// nothing, so callers need not check first.
void TRMHintWidget::CancelAll() {
    _cycling = false;
    if (_cycleCts) _cycleCts->Cancel();
    _cycleCts.reset();
    if (_idleCts) _idleCts->Cancel();
    _idleCts.reset();
}

void TRMHintWidget::StartIdleWatchInternal() {
    // PlayOn can get here without StartIdleWatch having fetched the destroy token, so it is
    // fetched on demand.
    if (!_destroyCt.CanBeCanceled()) _destroyCt = GetGameObject().GetCancellationTokenOnDestroy();
    CancelAll();
    const std::vector<engine::CancellationToken> tokens{_destroyCt};
    // Linked to the widget's destruction, so the detached task is cancelled either by CancelAll or
    // when the object goes away.
    _idleCts = engine::CancellationTokenSource::CreateLinked(tokens);
    const engine::CancellationToken token = _idleCts->Token();
    IdleWatchAsync(token).Forget();
}

// Checked on each update rather than in the close handler, since another window may still be open
// when one popup closes.
void TRMHintWidget::UpdateWidget(float /*dt*/) {
    if (!_waitingForWindowsToClose) return;
    if (_uiManagerService && _uiManagerService->IsAnyWindowOpened()) return;
    _waitingForWindowsToClose = false;
    Resume(TRMHintPauseReason::Popup);
}

void TRMHintWidget::Dispose() {
    GameWidgetBase::Dispose();
    _isActive = false;
    CancelAll();
    _popUpOpened.Disconnect();
    _popUpClosed.Disconnect();
    _applicationPause.Disconnect();
}

// Every wait takes the token, and nothing of the widget is touched after a cancellation: the
// widget may be gone by then.
engine::Task<void> TRMHintWidget::IdleWatchAsync(engine::CancellationToken token) {
    try {
        co_await engine::Delay(_config.IdleSeconds(), false, token);
        if (token.IsCancellationRequested()) co_return;
        if (_cycleCts) _cycleCts->Cancel();
        const std::vector<engine::CancellationToken> tokens{token};
        // The cycle's source is linked to the idle token, so cancelling the idle watch also ends a
        // cycle already under way.
        _cycleCts = engine::CancellationTokenSource::CreateLinked(tokens);
        const engine::CancellationToken cycleToken = _cycleCts->Token();
        _cycling = true;
        co_await RunCycleAsync(cycleToken);
        // After a cancellation the flag is left alone: CancelAll has cleared it, and a newer watch
        // may have set it again.
        if (!cycleToken.IsCancellationRequested()) _cycling = false;
    } catch (const engine::OperationCanceledException&) {
    }
}

// The first set plays as soon as the idle wait ends; the interval comes after each set. When the
// engine has no set to give, the cycle ends.
engine::Task<void> TRMHintWidget::RunCycleAsync(engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        std::shared_ptr<TRMHintSet> set = _engine ? _engine->GetNextSet() : nullptr;
        if (!set) co_return;  // nothing more until the idle watch starts again
        co_await PlayHintSetAsync(set, token);
        co_await engine::Delay(_config.CycleIntervalSeconds(), false, token);
    }
}

engine::Task<void> TRMHintWidget::PlayHintSetAsync(std::shared_ptr<TRMHintSet> set, engine::CancellationToken token) {
    // This raw pointer is used only before the await below, as the params may be replaced while
    // the pulses run.
    const Param* params = Params().get();
    std::vector<TRMHintTarget> targets;
    if (params && params->Targets)
        for (const auto& member : set->Members)
            if (member)
                if (auto target = params->Targets->Find(*member)) targets.push_back(std::move(*target));
    if (targets.empty()) co_return;
    const int n = static_cast<int>(targets.size());
    std::vector<engine::Task<void>> pulses;
    for (int i = 0; i < n; ++i) {
        TRMHintPulseTiming timing;
        timing.StartDelayFrames = i * _config.ScaleUpStaggerFrames();
        timing.ScaleUpDurationFrames = _config.ScaleUpDurationFrames();
        // Grown one after another, held together, shrunk one after another at the down stagger.
        timing.HoldFrames = _config.SetHoldFrames() + _config.ScaleUpStaggerFrames() * (n - 1) +
                            i * (_config.ScaleDownStaggerFrames() - _config.ScaleUpStaggerFrames());
        timing.ScaleDownDurationFrames = _config.ScaleDownDurationFrames();
        timing.OutlineOffDelayFrames = _config.OutlineOffDelayFrames();
        timing.ScaleMultiplier = _config.HintScaleMultiplier();
        pulses.push_back(TRMHintPulse::RunAsync(targets[static_cast<std::size_t>(i)], timing, token));
    }
    co_await engine::WhenAll(std::move(pulses));
}

}  // namespace parlor::triplematch
