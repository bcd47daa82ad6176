#pragma once

#include <string>

#include "Game/Minigames/TableSort/Levels/BoardElementType.h"

namespace parlor::tablesort {

struct TableSortExtensions {
    // An obstacle's name in the level reports: "TableSortDispenser", "TableSortBox", else "unknown".
    static std::string ToAnalyticsValue(BoardElementType type) {
        switch (type) {
            case BoardElementType::Spawner: return "TableSortDispenser";
            case BoardElementType::HiddenItem: return "TableSortBox";
            default: return "unknown";
        }
    }
};

}  // namespace parlor::tablesort
