#pragma once

#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortView.h"

namespace parlor::closetsort {

// Makes and tears down the closet-sort view.
class ClosetSortGameViewManager final : public GameViewManagerBase<ClosetSortView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

}  // namespace parlor::closetsort
