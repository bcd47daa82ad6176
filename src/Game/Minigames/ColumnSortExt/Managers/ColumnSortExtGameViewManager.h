#pragma once

#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Minigames/ColumnSortExt/Managers/ColumnSortExtGameView.h"

namespace parlor::columnsortext {

// Creates the level's root view from its template under the view parent.
class ColumnSortExtGameViewManager : public GameViewManagerBase<ColumnSortExtGameView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

}  // namespace parlor::columnsortext
