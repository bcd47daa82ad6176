#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBase.h"

namespace parlor::columnsort {

// The veil explanation, for a level with a veiled rod.
class ColumnSortVeilTutorialPopUpHandler : public TutorialPopUpHandlerBase {
public:
    explicit ColumnSortVeilTutorialPopUpHandler(TutorialViewManagerBase& manager);
    bool IsForLevel(const IMiniGameLevelData* levelData) const override;
};

// The hidden-box explanation, for a level with a box the player can reach: boxes under a veil
// do not count.
class ColumnSortHiddenBoxTutorialPopUpHandler : public TutorialPopUpHandlerBase {
public:
    explicit ColumnSortHiddenBoxTutorialPopUpHandler(TutorialViewManagerBase& manager);
    bool IsForLevel(const IMiniGameLevelData* levelData) const override;
};

}  // namespace parlor::columnsort
