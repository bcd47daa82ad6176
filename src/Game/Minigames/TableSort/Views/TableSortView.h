#pragma once

#include "Game/Core/Views/GameViewBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace parlor::tablesort {

class TableSortBoardView;
class TableSortElementsView;
class TableSortPoolView;
class TableSortTrayView;

// The root view of a table-sort level: the board, its elements, the panel and the pool, and the
// objects the layout places (tray, panel, board).
class TableSortView : public GameViewBase {
public:
    TableSortView() { _receivesUpdates = false; }

    TableSortBoardView* BoardView() const { return _boardView.Get(); }
    TableSortElementsView* ElementsView() const { return _elementsView.Get(); }
    TableSortTrayView* TrayView() const { return _panelView.Get(); }
    TableSortPoolView* PoolView() const { return _poolView.Get(); }
    engine::GameObject* Tray() const { return _tray.Get(); }
    engine::GameObject* Panel() const { return _panel.Get(); }
    engine::GameObject* Board() const { return _board.Get(); }

    engine::Ref<TableSortBoardView> _boardView;
    engine::Ref<TableSortElementsView> _elementsView;
    engine::Ref<TableSortTrayView> _panelView;
    engine::Ref<TableSortPoolView> _poolView;
    engine::Ref<engine::GameObject> _tray;
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::GameObject> _board;
};

}  // namespace parlor::tablesort
