#include "Game/Minigames/LiquidSort/Commands/LoseLiquidSortLevelCommand.h"

namespace parlor::liquidsort {

bool LoseLiquidSortLevelCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    // The win runs first in a pour's chain: a board it solved is not also lost.
    if (_container->IsLevelSolved() || LiquidSortRules::IsSolved(_container->Bottles)) {
        status.ReasonMessage = SolvedMessage;
        return false;
    }
    return !LiquidSortRules::HasEmptyBottle(_container->Bottles) && LiquidSortRules::HasNoMoves(_container->Bottles);
}

void LoseLiquidSortLevelCommand::ExecuteInternal(const Params&, const Status&, Result&) { _container->SetIsLevelFailed(true); }

}  // namespace parlor::liquidsort
