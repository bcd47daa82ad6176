/*
 * Picks a layout by exact id and returns a copy; when several share an id, the earliest in the
 * list wins.
 */
#include "Game/Minigames/ColumnSort/Layout/ColumnSortRodsLayoutConfig.h"

namespace parlor::columnsort {

PlatformLayoutConfig ColumnSortRodsLayoutConfig::GetLayoutByIdOrDefault(std::string_view layoutId) const {
    if (_layouts.empty()) return {};
    if (!layoutId.empty())
        for (const PlatformLayoutConfig& layout : _layouts)
            if (layout._id == layoutId) return layout;
    return _layouts.front();
}

}  // namespace parlor::columnsort
