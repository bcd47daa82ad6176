#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/Levels/MiniGameLevelBaseScriptable.h"
#include "Game/Minigames/ColumnSort/RodData.h"
#include "Game/Minigames/LiquidSort/Levels/LiquidSortLevelData.h"

namespace parlor::liquidsort {

// A liquid-sort level as the level editor keeps it: its bottles and platform layout.
class LiquidSortLevelScriptable final : public MiniGameLevelBaseScriptable<LiquidSortLevelData> {
public:
    LiquidSortLevelScriptable(std::string levelId, std::string physicalLevelId, std::vector<columnsort::RodData> rods,
                              std::string layoutId, std::optional<TutorialFlowConfigReference> tutorial = std::nullopt);

    const std::vector<columnsort::RodData>& Rods() const { return _rods; }
    int RodsCount() const { return static_cast<int>(_rods.size()); }
    const std::string& LayoutId() const { return _layoutId; }

    // A new record under a fresh GUID with a copy of the asset's rods and its layout id, so no
    // record can change the asset or another record.
    std::shared_ptr<LiquidSortLevelData> ToLevelData() const override;

private:
    std::vector<columnsort::RodData> _rods;
    std::string _layoutId;
};

}  // namespace parlor::liquidsort
