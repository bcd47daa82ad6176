#pragma once

#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Minigames/TripleMatch/Managers/TRMGameView.h"

namespace parlor::triplematch {

// Creates the level's root view from its template under the view parent.
class TRMGameViewManager : public GameViewManagerBase<TRMGameView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

}  // namespace parlor::triplematch
