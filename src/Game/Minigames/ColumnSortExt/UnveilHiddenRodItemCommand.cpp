#include "Game/Minigames/ColumnSortExt/UnveilHiddenRodItemCommand.h"

namespace parlor::columnsortext {

bool UnveilHiddenRodItemCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    const RodModel& rod = _container->Rods.at(static_cast<std::size_t>(params.RodIndex));
    for (int slot = rod.Capacity() - 1; slot >= 0; --slot) {
        const RodItemModel& item = rod.Items[static_cast<std::size_t>(slot)];
        if (item.IsEmpty()) continue;
        if (!item.IsHidden) break;
        status.RodItemIndex = slot;
        return true;
    }
    status.ReasonMessage = NotHiddenMessage;
    return false;
}

void UnveilHiddenRodItemCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    _container->Rods[static_cast<std::size_t>(params.RodIndex)].Items[static_cast<std::size_t>(status.RodItemIndex)].IsHidden =
        false;
}

}  // namespace parlor::columnsortext
