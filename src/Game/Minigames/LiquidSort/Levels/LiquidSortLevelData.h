#pragma once

#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"

namespace parlor::liquidsort {

// A liquid-sort level: the rod format read as bottles. Each rod is a bottle (Covered: veiled with
// the cover's colour; Frozen), each slot a unit (HiddenItem: a hidden one), bottom first.
class LiquidSortLevelData : public columnsort::ColumnSortLevelData {
public:
    // A record for the level reader to fill.
    LiquidSortLevelData() : ColumnSortLevelData(MiniGameType::LiquidSort) {}
    explicit LiquidSortLevelData(const Guid& levelId) : ColumnSortLevelData(levelId, MiniGameType::LiquidSort) {}
};

}  // namespace parlor::liquidsort
