/*
 * Names one obstacle per enum and lets every other value fall through to "unknown"; the views
 * point at string literals, so they stay valid.
 */
#include "Game/Minigames/ColumnSort/ColumnSortExtensions.h"

namespace parlor::columnsort {

std::string_view ColumnSortExtensions::ToAnalyticsValue(RodType type) {
    return type == RodType::Covered ? "ColumnSortVeil" : "unknown";
}

std::string_view ColumnSortExtensions::ToAnalyticsValue(RodElementType type) {
    return type == RodElementType::HiddenItem ? "ColumnSortBox" : "unknown";
}

}  // namespace parlor::columnsort
