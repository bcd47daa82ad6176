/*
 * Decides from the slots whether a rod is empty; a rod with zero slots also counts as empty.
 */
#include "Game/Minigames/ColumnSortExt/RodModel.h"

#include <algorithm>

namespace parlor::columnsortext {

bool RodModel::IsEmpty() const {
    return std::ranges::all_of(Items, [](const RodItemModel& item) { return item.IsEmpty(); });
}

}  // namespace parlor::columnsortext
