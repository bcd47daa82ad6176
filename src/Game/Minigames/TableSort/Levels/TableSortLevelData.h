#pragma once

#include <vector>

#include "Game/Core/AbstractMiniGameLevelData.h"
#include "Game/Minigames/TableSort/Levels/LevelCellDataDto.h"

namespace parlor::tablesort {

// A table-sort level file: the board's size, its frame design and its cells. Taken as it
// stands; the level check refuses a file whose cells break the format.
class TableSortLevelData : public AbstractMiniGameLevelData {
public:
    // A record for the level reader to fill; the level's GUID comes from the file.
    TableSortLevelData();
    explicit TableSortLevelData(const Guid& levelId);

    // The base's members, then "w", "h", "frame_id" and "cells"; a missing member keeps its value.
    void ReadJson(const nlohmann::json& json) override;
    // A cell's absent record is left out, not written as null.
    void WriteJson(nlohmann::json& json) const override;

    int Width = 0;
    int Height = 0;
    int FrameId = 0;
    std::vector<LevelCellDataDto> Cells;
};

}  // namespace parlor::tablesort
