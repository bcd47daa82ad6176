/*
 * Keeps the model container it is given and, when the level starts, runs the start command if that
 * command allows it; without commands it does nothing.
 */
#include "Game/Minigames/TripleMatch/Views/TRMStandInTimerWidget.h"

#include "Game/Minigames/TripleMatch/Commands/TRMStartLevelCommand.h"

namespace parlor::triplematch {

void TRMStandInTimerWidget::Setup(TRMModelContainer* timerData) {
    _timerData = timerData;
    SetParams(std::make_shared<VoidType>());
}

void TRMStandInTimerWidget::StartLevel() {
    if (!Commands()) return;
    auto& start = TRMStartLevelCommandExtensions::GetTRMStartLevelCommand(*Commands());
    if (start.CanExecute()) start.Execute();
}

}  // namespace parlor::triplematch
