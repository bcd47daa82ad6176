#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelBaseScriptable.h"
#include "Game/Minigames/TableSort/Levels/CellData.h"
#include "Game/Minigames/TableSort/Levels/TableSortLevelData.h"

namespace parlor::tablesort {

// A table-sort level as the level editor keeps it: the board's size, frame and cells.
class TableSortLevelScriptable final : public MiniGameLevelBaseScriptable<TableSortLevelData> {
public:
    TableSortLevelScriptable(std::string levelId, std::string physicalLevelId, int frameId, int width, int height,
                             std::vector<CellData> cells, std::optional<TutorialFlowConfigReference> tutorial = std::nullopt);

    int FrameId() const { return _frameId; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<CellData>& Cells() const { return _cells; }

protected:
    // A new record under a fresh GUID; a dispenser fills the cell one step in its direction.
    std::shared_ptr<TableSortLevelData> ToLevelData() const override;

private:
    int _frameId = 0;
    int _width = 0;
    int _height = 0;
    std::vector<CellData> _cells;
};

}  // namespace parlor::tablesort
