#pragma once

#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Minigames/ArrowsAway/Managers/ARAGameView.h"

namespace parlor::arrowsaway {

// Creates the level's root view from its template under the view parent.
class ARAGameViewManager : public GameViewManagerBase<ARAGameView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

}  // namespace parlor::arrowsaway
