/*
 * Reads the newest entry of the container's move list into the status, then rebuilds a pour plan
 * from it and has the rules reverse it. The check only reads the list; execution removes the
 * entry, so repeated undos walk back one pour at a time.
 */
#include "Game/Minigames/LiquidSort/Commands/LQSUndoCommand.h"

#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/Utils/LiquidSortRules.h"

namespace parlor::liquidsort {

std::string LQSUndoCommand::NotPlayableMessage(const LiquidSortModelContainer& container) {
    return std::string("Level is either lost: ") + (container.IsLevelFailed() ? "True" : "False") +
           " or solved: " + (container.IsLevelSolved() ? "True" : "False");
}

bool LQSUndoCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_container) {
        status.ReasonMessage = MoveBottleItemCommand::NoLevelMessage;
        return false;
    }
    if (!_container->CanPlay()) {
        status.ReasonMessage = NotPlayableMessage(*_container);
        return false;
    }
    // An empty list refuses without a reason message; it must be tested before back(), which is
    // undefined on an empty vector-like container.
    if (_container->Moves.empty()) return false;
    const auto& [params, move] = _container->Moves.back();
    status.OriginalSourceRodIndex = params.SourceRodIndex;
    status.OriginalTargetRodIndex = params.TargetRodIndex;
    status.OriginalSourceRodStartElementIndex = move.SourceRodStartElementIndex;
    status.OriginalTargetRodStartElementIndex = move.TargetRodStartElementIndex;
    status.IsOriginalTargetRodCompleted = move.IsTargetRodCompleted;
    status.MoveAmount = move.MoveRodElementAmount;
    return true;
}

void LQSUndoCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    PourPlan pour;
    pour.MoveAmount = status.MoveAmount;
    pour.SourceStartIndex = status.OriginalSourceRodStartElementIndex;
    pour.TargetStartIndex = status.OriginalTargetRodStartElementIndex;
    pour.CompletesTarget = status.IsOriginalTargetRodCompleted;
    LiquidSortRules::UndoPour(_container->Bottle(status.OriginalSourceRodIndex), _container->Bottle(status.OriginalTargetRodIndex), pour);
    // Removes the entry the status was read from, so no move may be added between check and
    // execution.
    _container->Moves.pop_back();
}

}  // namespace parlor::liquidsort
