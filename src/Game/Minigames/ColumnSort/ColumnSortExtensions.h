#pragma once

#include <string_view>

#include "Game/Minigames/ColumnSort/RodElementType.h"
#include "Game/Minigames/ColumnSort/RodType.h"

namespace parlor::columnsort {

// The obstacle names level analytics report; liquid sort reports the same ones.
struct ColumnSortExtensions {
    // "ColumnSortVeil" for a covered rod, "unknown" for any other kind.
    static std::string_view ToAnalyticsValue(RodType type);
    // "ColumnSortBox" for a hidden piece, "unknown" for any other slot.
    static std::string_view ToAnalyticsValue(RodElementType type);
};

}  // namespace parlor::columnsort
