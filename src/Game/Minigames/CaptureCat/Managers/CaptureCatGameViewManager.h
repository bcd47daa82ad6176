#pragma once

#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Minigames/CaptureCat/Managers/CaptureCatGameView.h"

namespace parlor::capturecat {

// Creates the level's root view from its template under the view parent.
class CaptureCatGameViewManager : public GameViewManagerBase<CaptureCatGameView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

}  // namespace parlor::capturecat
