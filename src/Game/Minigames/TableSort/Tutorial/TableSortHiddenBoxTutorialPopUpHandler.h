#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBase.h"

namespace parlor::tablesort {

// The "HiddenBoxPopUp" explanation, for a level with a mystery box.
class TableSortHiddenBoxTutorialPopUpHandler final : public TutorialPopUpHandlerBase {
public:
    explicit TableSortHiddenBoxTutorialPopUpHandler(TutorialViewManagerBase& manager);
    bool IsForLevel(const IMiniGameLevelData* levelData) const override;
};

}  // namespace parlor::tablesort
