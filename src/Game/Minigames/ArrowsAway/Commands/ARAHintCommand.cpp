/*
 * Finds an arrow to hint by asking the tap command about each in turn, then marks it so that the
 * next hint passes on to another.
 */
#include "Game/Minigames/ArrowsAway/Commands/ARAHintCommand.h"

#include "Game/Minigames/ArrowsAway/Commands/ARATapCommand.h"

namespace parlor::arrowsaway {

bool ARAHintCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_modelContainer || !_modelContainer->Grid) return false;
    for (const auto& arrow : _modelContainer->Grid->Arrows()) {
        if (arrow->IsHintUsed) continue;
        std::shared_ptr<const ARATapCommand::Status> tap;
        // CanExecute alone is not enough: a blocked tap may also run, at the cost of an attempt.
        if (!ARATapCommandExtensions::GetARATapCommand(*_commandService, arrow->Id).CanExecute(tap, true) || tap->IsBlocked) continue;
        status.ArrowToUpdate = arrow->Id;
        return true;
    }
    return false;
}

void ARAHintCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    if (const auto arrow = _modelContainer->Grid->GetArrowById(status.ArrowToUpdate)) arrow->IsHintUsed = true;
}

}  // namespace parlor::arrowsaway
