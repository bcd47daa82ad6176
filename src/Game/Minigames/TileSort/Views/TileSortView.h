#pragma once

#include "Game/Core/Views/GameViewBase.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace parlor::tilesort {

class TileSortBoardView;
class TileSortElementsView;
class TileSortExtraSpaceView;
class TileSortTrayView;

// The root view of a tile-sort level: the board grid, the tiles and the tray, inside the
// container the layout moves.
class TileSortView : public GameViewBase {
public:
    TileSortView() { _receivesUpdates = false; }

    TileSortBoardView* BoardView() const { return boardView.Get(); }
    TileSortElementsView* ElementsView() const { return elementsView.Get(); }
    TileSortTrayView* TrayView() const { return trayView.Get(); }
    TileSortExtraSpaceView* ExtraSpaceView() const { return extraSpaceView.Get(); }
    engine::Transform* Container() const { return container.Get(); }

    engine::Ref<TileSortBoardView> boardView;
    engine::Ref<TileSortElementsView> elementsView;
    engine::Ref<TileSortTrayView> trayView;
    engine::Ref<TileSortExtraSpaceView> extraSpaceView;
    engine::Ref<engine::Transform> container;
};

}  // namespace parlor::tilesort
