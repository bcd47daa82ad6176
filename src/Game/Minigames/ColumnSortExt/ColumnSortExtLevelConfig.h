#pragma once

#include <string>
#include <vector>

#include "Game/Minigames/ColumnSortExt/RodModel.h"

namespace parlor::columnsortext {

// The board a level starts from. The item widget templates join it with the rod widgets.
struct ColumnSortExtLevelConfig {
    std::string LayoutId;
    std::vector<RodModel> Rods;
};

}  // namespace parlor::columnsortext
