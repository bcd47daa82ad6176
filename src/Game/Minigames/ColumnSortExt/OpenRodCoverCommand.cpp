/*
 * Opens a covered rod when the rules find a completed rod that unlocks it, and otherwise reports
 * why not.
 */
#include "Game/Minigames/ColumnSortExt/OpenRodCoverCommand.h"

#include "Game/Minigames/ColumnSortExt/ColumnSortExtRules.h"

namespace parlor::columnsortext {

bool OpenRodCoverCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    (void)_container->Rods.at(static_cast<std::size_t>(params.RodIndex));  // a bad index is the caller's fault
    const char* reason = nullptr;
    if (ColumnSortExtRules::CanOpenCover(_container->Rods, params.RodIndex, reason)) return true;
    status.ReasonMessage = reason;
    return false;
}

// The check's at() throws for a negative index too, since the cast makes it huge, so plain
// indexing is enough here. Only the cover goes; the items stay.
void OpenRodCoverCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    _container->Rods[static_cast<std::size_t>(params.RodIndex)].CoverModel.reset();
}

}  // namespace parlor::columnsortext
