#pragma once

#include "Game/Core/Views/GameViewBase.h"
#include "engine/core/Ref.h"

namespace parlor::closetsort {

class ClosetSortBoardView;

// The root view of a closet-sort level.
class ClosetSortView : public GameViewBase {
public:
    ClosetSortView() { _receivesUpdates = false; }

    ClosetSortBoardView* BoardView() const { return _boardView.Get(); }
    // The board stops listening to its shelves.
    void Cleanup() override;

    engine::Ref<ClosetSortBoardView> _boardView;
};

}  // namespace parlor::closetsort
