#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBase.h"

namespace parlor::tablesort {

// The "SpawnerPopUp" explanation, for a level with a dispenser.
class TableSortSpawnerTutorialPopUpHandler final : public TutorialPopUpHandlerBase {
public:
    explicit TableSortSpawnerTutorialPopUpHandler(TutorialViewManagerBase& manager);
    bool IsForLevel(const IMiniGameLevelData* levelData) const override;
};

}  // namespace parlor::tablesort
