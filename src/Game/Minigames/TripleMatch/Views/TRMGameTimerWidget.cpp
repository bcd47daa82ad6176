/*
 * Connects the shared countdown to the triple-match commands and decides when a time freeze may
 * start. A freeze result starts at once on a running clock, is stored in seconds while the clock
 * is paused, and is ended straight away in other states. Stored seconds are tried again on resume
 * and on every update, until the clock runs or has finished for good. Ending goes through a
 * command whose result comes back to this widget and closes the booster's HUD effect.
 */
#include "Game/Minigames/TripleMatch/Views/TRMGameTimerWidget.h"

#include <memory>

#include "Game/Minigames/TripleMatch/Commands/TRMAddExtraTimeBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMResetTrayItemsCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMStartLevelCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimeFreezeEndedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerFinishedCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMTimerTickCommand.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterConfigConstants.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::triplematch {

void TRMGameTimerWidget::Setup(TRMModelContainer* timerData) {
    auto params = std::make_shared<TRMGameTimerWidgetParam>();
    params->TimerData = timerData;
    SetParams(std::move(params));
}

void TRMGameTimerWidget::InitInternal() {
    GameTimerWidgetBase::InitInternal();
    // A new set-up starts with no freeze left over from the previous one.
    _pendingFreezeSeconds = 0;
    BoosterConfig* freeze = nullptr;
    // The booster's configuration is optional: without it the clock still freezes, and only the
    // HUD calls are skipped.
    if (auto* configs = Context->TryGetService<ConfigService>();
        configs && configs->TryGetConfig(BoosterConfigConstants::Booster_TimeFreeze.Value(), freeze))
        _freezeBooster = freeze;
}

void TRMGameTimerWidget::InitializeResultHandlers(CommandResultDispatcher& dispatcher) {
    GameTimerWidgetBase::InitializeResultHandlers(dispatcher);
    dispatcher.Register<TRMAddExtraTimeBoosterCommand::Result>(
        [this](const TRMAddExtraTimeBoosterCommand::Result&, const CommandContext&) { OnExtraTimeAdded(); });
    dispatcher.Register<TRMTimeFreezeCommand::Result>([this](const TRMTimeFreezeCommand::Result& result, const CommandContext&) {
        // The HUD effect is started before OnFreeze, because OnFreeze may end the freeze
        // immediately and the finish has to come after the start.
        if (_freezeBooster) MenuPresenter->ApplyBooster(*_freezeBooster, result, false).Forget();
        OnFreeze(result.Params.DurationInSeconds);
    });
    // The full tray's play-on: the game widget resumes the clock once the tray is back on the field.
    dispatcher.Register<TRMResetTrayItemsCommand::Result>(
        [this](const TRMResetTrayItemsCommand::Result&, const CommandContext&) { ReleaseLossHold(); });
    dispatcher.Register<TRMTimeFreezeEndedCommand::Result>(
        [this](const TRMTimeFreezeEndedCommand::Result&, const CommandContext&) { OnFreezeEnded(); });
}

void TRMGameTimerWidget::OnFreeze(double durationSeconds) {
    switch (State()) {
        case GameTimerState::Running:
            if (durationSeconds > 0) Freeze(durationSeconds);
            else EndFreezeNow();
            return;
        case GameTimerState::Paused:
            // Waits for the clock; Freeze would refuse a paused one and leave the level frozen.
            if (durationSeconds > 0) _pendingFreezeSeconds += durationSeconds;
            else EndFreezeNow();
            return;
        // In the remaining states the clock cannot take the freeze, so it is closed at once
        // instead of being stored.
        default: EndFreezeNow(); return;
    }
}

void TRMGameTimerWidget::OnFreezeEnded() {
    if (_freezeBooster) MenuPresenter->FinishBooster(*_freezeBooster, false).Forget();
}

void TRMGameTimerWidget::OnResumed() { StartPendingFreeze(); }

void TRMGameTimerWidget::UpdateWidget(float dt) {
    GameTimerWidgetBase::UpdateWidget(dt);
    // Polled after the base update so that it acts on the state the clock has just reached. This
    // also catches a clock that stops or finishes without ever resuming, for which OnResumed alone
    // would not be enough.
    StartPendingFreeze();
}

void TRMGameTimerWidget::StartPendingFreeze() {
    if (_pendingFreezeSeconds <= 0) return;
    switch (State()) {
        case GameTimerState::Running: {
            const double seconds = _pendingFreezeSeconds;
            // Emptied before Freeze is called, so the same seconds cannot be started again by the
            // next update or by a nested call.
            _pendingFreezeSeconds = 0;
            Freeze(seconds);
            return;
        }
        case GameTimerState::Stopped:
        case GameTimerState::Finished:
        case GameTimerState::NotStarted:
            // The clock will not count again: the freeze ends with it.
            _pendingFreezeSeconds = 0;
            EndFreezeNow();
            return;
        // Still paused: the seconds are kept for a later try.
        default: return;
    }
}

// The ended command's result finishes the booster; when it cannot run (the level is over and its
// container gone) the HUD effect is finished here, so it never stays up.
void TRMGameTimerWidget::EndFreezeNow() {
    VTCommand<>* ended = GetTimeFreezeEndedCommand();
    // Executing leads back to OnFreezeEnded through the registered result handler, so calling it
    // here as well would finish the booster twice.
    if (ended && ended->CanExecute()) ended->Execute();
    else OnFreezeEnded();
}

void TRMGameTimerWidget::OnReset() {
    GameTimerWidgetBase::OnReset();
    // Only a freeze that was still waiting is ended here. The seconds are cleared first, so
    // nothing triggered by the ending can find them and start the freeze.
    if (_pendingFreezeSeconds > 0) {
        _pendingFreezeSeconds = 0;
        EndFreezeNow();
    }
}

// This and the three getters below give the base clock its commands for this minigame. They
// dereference CommandService, so it must be set before the clock asks for one.
VTCommand<>* TRMGameTimerWidget::GetStartLevelCommand() {
    return &TRMStartLevelCommandExtensions::GetTRMStartLevelCommand(*CommandService);
}

VTCommand<>* TRMGameTimerWidget::GetTimerFinishedCommand() {
    return &TRMTimerFinishedCommandExtensions::GetTRMTimerFinishedCommand(*CommandService);
}

VTCommand<>* TRMGameTimerWidget::GetOnTickCommand(ITimerService::TimeSpan remainingTime) {
    return &TRMTimerTickCommandExtensions::GetTRMTimerTickCommand(*CommandService, remainingTime);
}

VTCommand<>* TRMGameTimerWidget::GetTimeFreezeEndedCommand() {
    return &TRMTimeFreezeEndedCommandExtensions::GetTRMTimeFreezeEndedCommand(*CommandService);
}

}  // namespace parlor::triplematch
