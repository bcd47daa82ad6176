#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Game/Containers/AbstractMinigameModelContainer.h"
#include "Game/Core/Tutorial/TutorialStep.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommandParams.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommandStatus.h"
#include "Game/Minigames/LiquidSort/Models/BottleModel.h"

namespace parlor::liquidsort {

class LiquidSortLevelData;
class LiquidSortViewConfig;

// The state of one liquid-sort level; never stored. A bottle's place in `Bottles` is its index
// everywhere; platform rows hold consecutive index ranges, `PlatformSizes` bottles each.
class LiquidSortModelContainer final : public AbstractMinigameModelContainer {
public:
    using MoveRecord = std::pair<MoveBottleItemCommandParams, MoveBottleItemCommandStatus>;

    // The view config that turned the level's colours into colour configs.
    const LiquidSortViewConfig* ViewConfig = nullptr;
    std::vector<TutorialStep> TutorialSteps;
    std::string LayoutId;
    std::vector<std::shared_ptr<BottleModel>> Bottles;
    // Extra bottles added so far.
    int ExtraBottlesCount = 0;
    // The level as it was started, unchanged.
    std::shared_ptr<const LiquidSortLevelData> LevelData;
    // Bottles per platform row, first row first.
    std::optional<std::vector<int>> PlatformSizes;
    // The pours made, oldest first: the undo stack.
    std::vector<MoveRecord> Moves;

    // A bottle's row neighbours; -1 where there is none (both before rows are known).
    void GetAdjacentBottleIndices(int bottleIndex, int& left, int& right) const;
    bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(Bottles.size()); }
    BottleModel& Bottle(int index) { return *Bottles[static_cast<std::size_t>(index)]; }

    const IMiniGameLevelData* LevelDataInterface() const override;
};

}  // namespace parlor::liquidsort
