#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Core/ITimerData.h"
#include "Game/Core/Views/GameTimerState.h"
#include "Game/Core/Views/GameWidgetBase.h"
#include "Services/TimerService/ITimerService.h"
#include "Services/UiManagerService/IUiManagerService.h"
#include "Ui/Hud/CtcTimerWidget.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {

struct GameTimerWidgetBaseParam {
    ITimerData* TimerData = nullptr;  // the level container
};

// The board-side driver of a timed level's clock: a named timer of the timer service ticks once a
// second into the game's tick command and ends in its out-of-time command. A freeze booster parks
// the clock behind a second timer; popups and the application's background pause it; a loss
// holds it until extra time restarts it. The HUD countdown mirrors the level container.
template <class T, class TWinResult, class TLoseResult>
class GameTimerWidgetBase : public GameWidgetBase<T> {
public:
    static constexpr const char* LevelTimerId = "game_level_timer";
    static constexpr const char* FreezeTimerId = "game_level_freeze_timer";

    // The service's ids of this game's clocks.
    virtual const char* LevelTimerName() const { return LevelTimerId; }
    virtual const char* FreezeTimerName() const { return FreezeTimerId; }

    GameTimerState State() const { return _state; }
    // Held after a loss: closing popups or coming back from the background does not resume.
    bool IsHeldByLoss() const { return _heldByLoss; }

    // The game calls this when the level's clock may start; a refused start command changes nothing.
    void StartLevel() {
        VTCommand<>* command = GetStartLevelCommand();
        if (!command || !command->CanExecute()) return;
        command->Execute();
        StartDefaultTimer(false);
    }

    // Play-on with extra time: the clock restarts from the container's new remaining time, which
    // the HUD also takes as its total.
    void OnExtraTimeAdded() {
        Stop();
        StartDefaultTimer(true);
    }

    void Freeze(double durationSeconds) {
        if (_state != GameTimerState::Running || !_timerService || durationSeconds <= 0) return;
        _timerService->PauseTimer(LevelTimerName());
        _currentTimer = FreezeTimerName();
        _state = GameTimerState::Frozen;
        _timerService->StopTimer(FreezeTimerName());
        _timerService->StartTimer(
            FreezeTimerName(),
            std::chrono::duration_cast<ITimerService::TimeSpan>(std::chrono::duration<double>(durationSeconds)),
            [this] { OnFreezeTimerComplete(); });
    }

    // A freeze in progress ends first (its ended command runs), then both timers go.
    void Stop() {
        if (!TimerServiceAlive()) return;
        if (_currentTimer == FreezeTimerName()) _timerService->CompleteTimerImmediately(FreezeTimerName());
        _timerService->StopTimer(LevelTimerName());
        _timerService->StopTimer(FreezeTimerName());
        _heldByLoss = false;
        _resumeWhenWindowsClose = false;
        if (_state != GameTimerState::NotStarted && _state != GameTimerState::Finished) _state = GameTimerState::Stopped;
    }

    // Only a running or frozen clock pauses; it resumes into the state it left.
    void Pause() {
        if (_state != GameTimerState::Running && _state != GameTimerState::Frozen) return;
        _stateBeforePause = _state;
        _state = GameTimerState::Paused;
        if (_timerService && !_currentTimer.empty()) _timerService->PauseTimer(_currentTimer);
    }

    void Resume() {
        if (_state != GameTimerState::Paused || _heldByLoss) return;
        _state = _stateBeforePause;
        if (_timerService && !_currentTimer.empty()) _timerService->ResumeTimer(_currentTimer);
        OnResumed();
    }

protected:
    void InitInternal() override {
        ContextBase& context = *this->Context;
        _timerService = &context.template GetService<ITimerService>();
        _timerServiceObject = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(_timerService));
        _timerServiceTracked = _timerServiceObject.Get() != nullptr;
        _uiManagerService = context.template TryGetService<IUiManagerService>();
        _timerWidget = this->MenuPresenter->TimerWidget();
        if (_timerWidget) _timerWidget->InitAbstract(context);
        _state = GameTimerState::NotStarted;
        _currentTimer.clear();
        _heldByLoss = false;
        _resumeWhenWindowsClose = false;
        _inBackground = engine::Application::IsPaused();
        _popUpOpened.Disconnect();
        _popUpClosed.Disconnect();
        _popUpOpened = this->MenuPresenter->OnPopUpOpened().Connect([this] { OnSettingsMenuDisplayed(); });
        _popUpClosed = this->MenuPresenter->OnPopUpClosed().Connect([this] { OnSettingsMenuClosed(); });
        _applicationPause.Disconnect();
        _applicationPause = engine::Application::PauseChanged().Connect([this](bool paused) {
            _inBackground = paused;
            if (paused)
                Pause();
            else
                _resumeWhenWindowsClose = true;  // a popup may still be open over the level
        });
    }

    // Games add their own (extra time calls OnExtraTimeAdded, a freeze calls Freeze) and call this.
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override {
        dispatcher.template Register<TWinResult>([this](const TWinResult&, const CommandContext&) { Stop(); });
        dispatcher.template Register<TLoseResult>([this](const TLoseResult&, const CommandContext&) {
            Pause();
            // Whatever popups follow the loss, only extra time or a new start runs the clock again.
            if (_state == GameTimerState::Paused) _heldByLoss = true;
        });
    }

    void OnParamsChanged() override {
        const ITimerData* data = TimerData();
        if (!_timerWidget || !data) return;
        _timerWidget->Setup(data->InitialTimeInSeconds(), data->RemainingTimeInSeconds(), data->IsTimeBasedLevel(),
                            data->HasTimerStarted());
    }

    void OnReset() override {
        GameWidgetBase<T>::OnReset();
        Stop();
        _popUpOpened.Disconnect();
        _popUpClosed.Disconnect();
    }

    // The service's timers call back into this widget, so they cannot outlive it.
    void Dispose() override {
        GameWidgetBase<T>::Dispose();
        if (TimerServiceAlive()) {
            _timerService->StopTimer(LevelTimerName());
            _timerService->StopTimer(FreezeTimerName());
        }
        _popUpOpened.Disconnect();
        _popUpClosed.Disconnect();
        _applicationPause.Disconnect();
    }

    void UpdateWidget(float /*dt*/) override {
        // Every reason to pause must be gone: a popup closed in the background waits for the return.
        if (!_resumeWhenWindowsClose || _inBackground) return;
        if (_uiManagerService && _uiManagerService->IsAnyWindowOpened()) return;
        _resumeWhenWindowsClose = false;
        Resume();
    }

    // After a pause ended and the clock counts again (or stays frozen).
    virtual void OnResumed() {}
    // Time ran out: before the finished command and the HUD's 0, and after both.
    virtual void TimeRunningOut() {}
    virtual void TimeRanOut() {}
    // A play-on that keeps the clock where it was (not extra time): the next Resume runs it again.
    void ReleaseLossHold() { _heldByLoss = false; }

    virtual VTCommand<>* GetStartLevelCommand() = 0;
    virtual VTCommand<>* GetTimerFinishedCommand() = 0;
    virtual VTCommand<>* GetOnTickCommand(ITimerService::TimeSpan remainingTime) = 0;
    virtual VTCommand<>* GetTimeFreezeEndedCommand() = 0;

    const ITimerData* TimerData() const {
        const auto& params = this->Params();
        return params ? params->TimerData : nullptr;
    }
    CtcTimerWidget* HudTimer() const { return _timerWidget.Get(); }

    // Runs the level clock from the container's remaining time; a game without a start command
    // starts it through this.
    void StartDefaultTimer(bool isExtraTime) {
        const ITimerData* data = TimerData();
        if (!data || !_timerService || data->RemainingTime() <= ITimerService::TimeSpan::zero()) return;
        if (_timerWidget && _timerWidget->Params()) _timerWidget->Params()->HasTimerStarted = true;
        _state = GameTimerState::Running;
        _heldByLoss = false;
        _currentTimer = LevelTimerName();
        SyncHud(data->RemainingTimeInSeconds(), isExtraTime);
        _timerService->StopTimer(LevelTimerName());
        _timerService->StartTimer(
            LevelTimerName(), data->RemainingTime(), [this] { OnLevelTimerComplete(); },
            [this](ITimerService::TimeSpan remaining) { OnTick(remaining); }, std::chrono::seconds(1));
    }

private:
    void OnSettingsMenuDisplayed() {
        _resumeWhenWindowsClose = false;
        Pause();
    }
    // Resumes at the first frame with no window open, so a popup opened over another one keeps
    // the clock paused until the last closes.
    void OnSettingsMenuClosed() { _resumeWhenWindowsClose = true; }

    void OnTick(ITimerService::TimeSpan remaining) {
        VTCommand<>* command = GetOnTickCommand(remaining);
        if (!command || !command->CanExecute()) return;
        command->Execute();
        if (const ITimerData* data = TimerData()) SyncHud(data->RemainingTimeInSeconds(), false);
    }

    void OnLevelTimerComplete() {
        VTCommand<>* command = GetTimerFinishedCommand();
        if (!command || !command->CanExecute()) return;
        TimeRunningOut();
        command->Execute();
        _state = GameTimerState::Finished;
        _currentTimer.clear();
        SyncHud(0, false);
        TimeRanOut();
    }

    // A refused or missing ended command leaves the clock frozen.
    void OnFreezeTimerComplete() {
        VTCommand<>* command = GetTimeFreezeEndedCommand();
        if (!command || !command->CanExecute()) return;
        command->Execute();
        _currentTimer = LevelTimerName();
        if (_state == GameTimerState::Paused) {
            _stateBeforePause = GameTimerState::Running;  // the level timer stays paused until then
            return;
        }
        _state = GameTimerState::Running;
        _timerService->ResumeTimer(LevelTimerName());
    }

    void SyncHud(std::int32_t remainingSeconds, bool isExtraTime) {
        if (!_timerWidget || !_timerWidget->Params()) return;
        auto& params = *_timerWidget->Params();
        if (isExtraTime) params.TotalTimeInSeconds = remainingSeconds;
        params.RemainingTimeInSeconds = remainingSeconds;
        _timerWidget->NotifyParamsChanged();
    }

    // At shutdown the service's object may go before the level's widgets.
    bool TimerServiceAlive() const { return _timerService && (!_timerServiceTracked || _timerServiceObject.Get()); }

    ITimerService* _timerService = nullptr;
    engine::Ref<engine::Component> _timerServiceObject;
    bool _timerServiceTracked = false;
    IUiManagerService* _uiManagerService = nullptr;
    engine::Ref<CtcTimerWidget> _timerWidget;
    GameTimerState _state = GameTimerState::NotStarted;
    GameTimerState _stateBeforePause = GameTimerState::Running;
    std::string _currentTimer;
    bool _heldByLoss = false;
    bool _resumeWhenWindowsClose = false;
    bool _inBackground = false;
    engine::Connection _popUpOpened;
    engine::Connection _popUpClosed;
    engine::Connection _applicationPause;
};

}  // namespace parlor
