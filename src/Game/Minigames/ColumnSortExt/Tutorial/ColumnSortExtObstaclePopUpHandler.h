#pragma once

#include "Game/Core/Tutorial/TutorialPopUpHandlerBaseExt.h"
#include "Game/Minigames/ColumnSort/Tutorial/ColumnSortGameItemTutorial.h"

namespace parlor::columnsortext {

// One of column sort's obstacle pop-ups (the veil or the hidden box), for a level of the extended
// column sort where a rod is veiled, or where an unveiled rod holds a hidden piece.
class ColumnSortExtObstaclePopUpHandler : public TutorialPopUpHandlerBaseExt {
public:
    ColumnSortExtObstaclePopUpHandler(columnsort::ColumnSortGameItemTutorial obstacle, ITutorialWidget& widget);
    // `model` is the level's ColumnSortExtModelContainer; false for anything else.
    bool ShouldShowTutorial(const VTModelContainer* model) const override;

private:
    columnsort::ColumnSortGameItemTutorial _obstacle;
};

}  // namespace parlor::columnsortext
