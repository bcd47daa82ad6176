/*
 * Answers the tutorial's questions about where to put its bubble and hand by asking the current
 * board. Init stores the game view manager, and each query looks the board up again through it, so
 * no board pointer is kept between calls.
 */
#include "Game/Minigames/ClosetSort/Tutorial/ClosetSortTutorialViewManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ClosetSort/Managers/ClosetSortGameViewManager.h"
#include "Game/Minigames/ClosetSort/Views/ClosetSortBoardView.h"

namespace parlor::closetsort {

namespace {

// Null when the manager, its view or the view's board is absent; both queries then return false.
ClosetSortBoardView* Board(ClosetSortGameViewManager* viewManager) {
    ClosetSortView* view = viewManager ? viewManager->View() : nullptr;
    return view ? view->BoardView() : nullptr;
}

}  // namespace

void ClosetSortTutorialViewManager::Init(ContextBase& context) {
    TutorialViewManagerBase::Init(context);
    _viewManager = &context.GetService<ClosetSortGameViewManager>();
}

bool ClosetSortTutorialViewManager::TryGetBubblePosition(BubbleTarget, engine::Vector3& position) {
    ClosetSortBoardView* board = Board(_viewManager);
    position = {0, 0, 0};
    return board && board->TryGetBubbleAnchor(position);
}

bool ClosetSortTutorialViewManager::TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position,
                                                       TutorialHighlightBounds& highlightBounds) {
    ClosetSortBoardView* board = Board(_viewManager);
    // Reset first, so a query without a board still leaves defined output.
    position = {0, 0, 0};
    highlightBounds = {};
    return board && board->TryGetHandAnchor(cell, position, highlightBounds);
}

}  // namespace parlor::closetsort
