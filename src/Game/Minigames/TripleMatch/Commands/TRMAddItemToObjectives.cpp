/*
 * Gives counted items back to an objective: the check leaves the objective and the number of items
 * in the status, and execution adds that number and clears those items' records.
 */
#include "Game/Minigames/TripleMatch/Commands/TRMAddItemToObjectives.h"

#include <algorithm>

namespace parlor::triplematch {

std::size_t TRMAddItemToObjectivesParams::Hash() const {
    std::size_t seed = HashCommandParams(Items.size());
    // Mixes in list order, since equality depends on the order too.
    for (const auto& item : Items) seed ^= HashCommandParams(item) + (seed << 6) + (seed >> 2);
    return seed;
}

bool TRMAddItemToObjectives::CanExecuteInternal(const Params& params, Status& status) {
    if (!_modelContainer || params.Items.empty() || !params.Items.front()) return false;
    status.AffectedObjective = _modelContainer->CountedBy(*params.Items.front());
    if (!status.AffectedObjective || status.AffectedObjective->Count < 1) return false;
    // The recorded objective must still be in the container's list.
    if (std::ranges::find(_modelContainer->Objectives, status.AffectedObjective) == _modelContainer->Objectives.end()) return false;
    // Null items and items counted elsewhere are left out: two of three counted here give 2.
    status.Count = static_cast<std::int32_t>(std::ranges::count_if(
        params.Items, [&](const auto& item) { return item && _modelContainer->CountedBy(*item) == status.AffectedObjective; }));
    return true;
}

void TRMAddItemToObjectives::ExecuteInternal(const Params& params, const Status& status, Result&) {
    status.AffectedObjective->Count += status.Count;
    // Items that another objective counted keep their record.
    for (const auto& item : params.Items)
        if (item && _modelContainer->CountedBy(*item) == status.AffectedObjective) _modelContainer->ForgetCounted(*item);
}

}  // namespace parlor::triplematch
