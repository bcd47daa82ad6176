#pragma once

#include <memory>
#include <vector>

#include "Game/Containers/AbstractMinigameModelContainer.h"
#include "Game/Minigames/ColumnSortExt/ColumnSortExtLevelConfig.h"
#include "Game/Minigames/ColumnSortExt/RodModel.h"

namespace parlor::columnsortext {

// The state of one ColumnSortExt level; a rod's place in `Rods` is its rod index.
class ColumnSortExtModelContainer final : public AbstractMinigameModelContainer {
public:
    ColumnSortExtModelContainer() = default;
    // The rods start as the config's; `levelData` may be null.
    ColumnSortExtModelContainer(ColumnSortExtLevelConfig config, std::shared_ptr<const IMiniGameLevelData> levelData)
        : Config(std::move(config)), Rods(Config.Rods), _levelData(std::move(levelData)) {}

    ColumnSortExtLevelConfig Config;
    std::vector<RodModel> Rods;

    const IMiniGameLevelData* LevelDataInterface() const override { return _levelData.get(); }

private:
    std::shared_ptr<const IMiniGameLevelData> _levelData;
};

}  // namespace parlor::columnsortext
