#pragma once

#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Minigames/ColumnSort/Views/ColumnSortView.h"

namespace parlor::columnsort {

// Creates the level's root view from its template under the view parent.
class ColumnSortGameViewManager : public GameViewManagerBase<ColumnSortView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

}  // namespace parlor::columnsort
