#include "Game/Minigames/ColumnSortExt/OpenRodCoverCommand.h"

#include <algorithm>

namespace parlor::columnsortext {

namespace {

bool IsCompletedWith(const RodModel& rod, const RodItemConfigReference& kind) {
    return rod.IsCompleted && !rod.IsCovered() && !rod.Items.empty() &&
           std::ranges::all_of(rod.Items, [&](const RodItemModel& item) { return kind.SameKind(item.Config); });
}

}  // namespace

bool OpenRodCoverCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_container) {
        status.ReasonMessage = NoLevelMessage;
        return false;
    }
    const RodModel& rod = _container->Rods.at(static_cast<std::size_t>(params.RodIndex));
    if (!rod.IsCovered()) {
        status.ReasonMessage = NotCoveredMessage;
        return false;
    }
    const RodItemConfigReference& kind = rod.CoverModel->UnlockItemConfig;
    if (std::ranges::none_of(_container->Rods, [&](const RodModel& other) { return IsCompletedWith(other, kind); })) {
        status.ReasonMessage = NotUnlockedMessage;
        return false;
    }
    return true;
}

void OpenRodCoverCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    _container->Rods[static_cast<std::size_t>(params.RodIndex)].CoverModel.reset();
}

}  // namespace parlor::columnsortext
