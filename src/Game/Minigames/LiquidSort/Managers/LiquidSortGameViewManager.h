#pragma once

#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Minigames/LiquidSort/Managers/LiquidSortGameView.h"

namespace parlor::liquidsort {

// Creates the level's root view from its template under the view parent.
class LiquidSortGameViewManager : public GameViewManagerBase<LiquidSortGameView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

}  // namespace parlor::liquidsort
