#include "Game/Minigames/ColumnSortExt/WinColumnSortLevelCommand.h"

#include <string>

namespace parlor::columnsortext {

bool WinColumnSortLevelCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    for (std::size_t index = 0; index < _container->Rods.size(); ++index) {
        const RodModel& rod = _container->Rods[index];
        if (rod.IsCompleted || rod.IsEmpty()) continue;
        status.ReasonMessage = "Rod at index " + std::to_string(index) + " is not finished";
        return false;
    }
    return true;
}

}  // namespace parlor::columnsortext
