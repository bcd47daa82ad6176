#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelBaseScriptable.h"
#include "Game/Minigames/ColumnSort/ColumnSortLevelData.h"
#include "Game/Minigames/ColumnSort/RodData.h"

namespace parlor::columnsort {

// A column-sort level as the level editor keeps it: its rods and board layout.
class ColumnSortLevelScriptable final : public MiniGameLevelBaseScriptable<ColumnSortLevelData> {
public:
    ColumnSortLevelScriptable(std::string levelId, std::string physicalLevelId, std::vector<RodData> rods, std::string layoutId,
                              std::optional<TutorialFlowConfigReference> tutorial = std::nullopt);

    const std::vector<RodData>& Rods() const { return _rods; }
    int RodsCount() const { return static_cast<int>(_rods.size()); }
    const std::string& LayoutId() const { return _layoutId; }

protected:
    // A new record under a fresh GUID with the asset's rods and layout; pool, cover limit and
    // seed keep a new record's defaults.
    std::shared_ptr<ColumnSortLevelData> ToLevelData() const override;

private:
    std::vector<RodData> _rods;
    std::string _layoutId;
};

}  // namespace parlor::columnsort
