/*
 * Decides whether the level counts as won by asking the rules for the first unfinished rod. A
 * refusal leaves its reason in the status.
 */
#include "Game/Minigames/ColumnSortExt/WinColumnSortLevelCommand.h"

#include <string>

#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"

namespace parlor::columnsortext {

bool WinColumnSortLevelCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    const int unfinished = ColumnSortExtRules::FirstUnfinishedRod(_container->Rods);
    // A negative index means no rod is unfinished. An index of 2 is refused with "Rod at index 2
    // is not finished".
    if (unfinished < 0) return true;
    status.ReasonMessage = "Rod at index " + std::to_string(unfinished) + " is not finished";
    return false;
}

}  // namespace parlor::columnsortext
