#pragma once

#include "Game/Core/Views/GameViewManagerBase.h"
#include "Game/Minigames/TileSort/Views/TileSortView.h"

namespace parlor::tilesort {

// Makes and tears down the tile-sort view.
class TileSortGameViewManager final : public GameViewManagerBase<TileSortView> {
public:
    using GameViewManagerBase::GameViewManagerBase;
};

}  // namespace parlor::tilesort
