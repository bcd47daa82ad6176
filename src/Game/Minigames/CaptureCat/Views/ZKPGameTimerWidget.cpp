/*
 * Connects the shared countdown base to a capture-cat level. The model container serves both as
 * the timer data given to the base and as the source of the checks made before the clock starts.
 * Time left goes out as update-timer commands, on each tick and at the final zero, while a freeze
 * comes in as a command result, is checked here and then passed to the base's own freeze.
 */
#include "Game/Minigames/CaptureCat/Views/ZKPGameTimerWidget.h"

#include <chrono>
#include <string>
#include <utility>

#include "Game/Minigames/CaptureCat/CaptureCatModelContainer.h"
#include "Game/Minigames/CaptureCat/Commands/AddExtraTimeCommand.h"
#include "Game/Minigames/CaptureCat/Commands/UpdateTimerCommand.h"
#include "Game/Minigames/CaptureCat/Commands/ZKPTimeFreezeEndedCommand.h"
#include "Utilities/Logging/ELog.h"

namespace parlor::capturecat {

void ZKPGameTimerWidget::Setup(std::shared_ptr<CaptureCatModelContainer> modelContainer) {
    _modelContainer = std::move(modelContainer);
    auto params = std::make_shared<ZKPGameTimerWidgetParam>();
    // The params receive a bare pointer, which stays valid because the member filled above shares
    // ownership of the container.
    params->TimerData = _modelContainer.get();
    SetParams(std::move(params));
}

void ZKPGameTimerWidget::StartLevel() {
    const GameTimerState state = State();
    if (state == GameTimerState::Running || state == GameTimerState::Frozen || state == GameTimerState::Paused) return;
    if (!_modelContainer || !_modelContainer->IsTimeBasedLevel() || _modelContainer->RemainingTime() <= ITimerService::TimeSpan::zero())
        return;
    // Set only once the checks have passed, so an untimed level or one with no time left is not
    // marked as started here.
    _modelContainer->SetHasTimerStarted(true);
    StartDefaultTimer(false);
}

void ZKPGameTimerWidget::Freeze(const ZKPTimeFreezeCommand::Result& result) {
    // A freeze result that arrives in any other state is dropped without a log, so freezes do not
    // stack here.
    if (State() != GameTimerState::Running) return;
    const std::int32_t seconds = result.Params.DurationInSeconds;
    if (seconds <= 0) {
        ELog::LogError("[ZKPGameTimerWidget] Freeze called with non-positive duration " + std::to_string(seconds) + "s. Skipping freeze.");
        return;
    }
    // The cast to double selects the base overload, which the using-declaration in the header
    // keeps visible.
    Freeze(static_cast<double>(seconds));
}

void ZKPGameTimerWidget::InitializeResultHandlers(CommandResultDispatcher& dispatcher) {
    GameTimerWidgetBase::InitializeResultHandlers(dispatcher);
    dispatcher.Register<AddExtraTimeCommand::Result>([this](const AddExtraTimeCommand::Result&, const CommandContext&) { OnExtraTimeAdded(); });
    dispatcher.Register<ZKPTimeFreezeCommand::Result>(
        [this](const ZKPTimeFreezeCommand::Result& result, const CommandContext&) { Freeze(result); });
}

// The level's last zero: the model and the HUD read it before the game widget checks the end.
VTCommand<>* ZKPGameTimerWidget::GetTimerFinishedCommand() {
    return &UpdateTimerCommandExtensions::GetUpdateTimerCommand(*CommandService, ITimerData::TimeSpan::zero());
}

VTCommand<>* ZKPGameTimerWidget::GetOnTickCommand(ITimerService::TimeSpan remainingTime) {
    return &UpdateTimerCommandExtensions::GetUpdateTimerCommand(*CommandService, remainingTime);
}

VTCommand<>* ZKPGameTimerWidget::GetTimeFreezeEndedCommand() {
    return &ZKPTimeFreezeEndedCommandExtensions::GetZKPTimeFreezeEndedCommand(*CommandService);
}

}  // namespace parlor::capturecat
