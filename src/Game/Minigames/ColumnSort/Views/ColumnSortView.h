#pragma once

#include "Game/Core/Views/GameViewBase.h"
#include "engine/core/Ref.h"

namespace parlor::columnsort {

class ColumnSortBoardView;

// The root view of a column-sort level.
class ColumnSortView : public GameViewBase {
public:
    ColumnSortView() { _receivesUpdates = false; }

    ColumnSortBoardView* BoardView() const { return _boardView.Get(); }
    // The board stops listening to its rods.
    void Cleanup() override;

    engine::Ref<ColumnSortBoardView> _boardView;
};

}  // namespace parlor::columnsort
