/*
 * Connects the shared countdown base to this game's model and commands: Setup hands over the model
 * container as timer data, and the overrides supply the command for the start, each tick and the
 * time-out.
 */
#include "Game/Minigames/ArrowsAway/Views/ARAGameTimerWidget.h"

#include <memory>

#include "Game/Minigames/ArrowsAway/ARAModelContainer.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAAddExtraTimeCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAStartTimerCommand.h"
#include "Game/Minigames/ArrowsAway/Commands/ARAUpdateTimerCommand.h"

namespace parlor::arrowsaway {

void ARAGameTimerWidget::Setup(ARAModelContainer* modelContainer) {
    auto params = std::make_shared<ARAGameTimerWidgetParam>();
    params->TimerData = modelContainer;
    SetParams(std::move(params));
}

// The base's handlers are registered first and stay in force; this adds the extra-time result,
// whose content is ignored because it serves just as the signal to call OnExtraTimeAdded.
void ARAGameTimerWidget::InitializeResultHandlers(CommandResultDispatcher& dispatcher) {
    GameTimerWidgetBase::InitializeResultHandlers(dispatcher);
    dispatcher.Register<ARAAddExtraTimeCommandResult>([this](const ARAAddExtraTimeCommandResult&, const CommandContext&) { OnExtraTimeAdded(); });
}

VTCommand<>* ARAGameTimerWidget::GetStartLevelCommand() {
    return &ARAStartTimerCommandExtensions::GetARAStartTimerCommand(*CommandService);
}

// Time-out writes 0; the lose flow is the board's, on OnLevelTimerComplete.
VTCommand<>* ARAGameTimerWidget::GetTimerFinishedCommand() {
    return &ARAUpdateTimerCommandExtensions::GetARAUpdateTimerCommand(*CommandService, ITimerService::TimeSpan::zero());
}

// Shares its command with the time-out, which passes zero where a tick passes the remaining time.
VTCommand<>* ARAGameTimerWidget::GetOnTickCommand(ITimerService::TimeSpan remainingTime) {
    return &ARAUpdateTimerCommandExtensions::GetARAUpdateTimerCommand(*CommandService, remainingTime);
}

}  // namespace parlor::arrowsaway
