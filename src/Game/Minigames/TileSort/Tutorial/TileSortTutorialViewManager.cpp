/*
 * Tells the scripted tutorial where its bubble and hand belong and which taps fit a step.
 * Positions are read from the live views on each call, through the game view manager fetched in
 * Init, and a missing view along the way is tolerated.
 */
#include "Game/Minigames/TileSort/Tutorial/TileSortTutorialViewManager.h"

#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TileSort/Managers/TileSortGameViewManager.h"
#include "Game/Minigames/TileSort/Views/TileSortBoardItemView.h"
#include "Game/Minigames/TileSort/Views/TileSortElementsView.h"
#include "Game/Minigames/TileSort/Views/TileSortTrayView.h"
#include "Game/Minigames/TileSort/Views/TileSortView.h"
#include "engine/core/Transform.h"

namespace parlor::tilesort {

void TileSortTutorialViewManager::Init(ContextBase& context) {
    TutorialViewManagerBase::Init(context);
    _viewManager = &context.GetService<TileSortGameViewManager>();
}

// A tap on (3, 4, 0) fits a target of (3, 4, 2).
bool TileSortTutorialViewManager::CheckClickAllowed(const Vector3Int& cell, const Vector3Int& target) const {
    return cell.x == target.x && cell.y == target.y;
}

// The target is ignored and the answer is always true; without a tray the bubble goes to the
// origin.
bool TileSortTutorialViewManager::TryGetBubblePosition(BubbleTarget, engine::Vector3& position) {
    position = {0, 0, 0};
    // Over the tray, under the board: at the board's centre it would hide the tiles it explains.
    TileSortView* view = _viewManager ? _viewManager->View() : nullptr;
    if (TileSortTrayView* tray = view ? view->TrayView() : nullptr) {
        const engine::Vector3 at = tray->GetTransform().Position();
        // With the tray at y = -5 and a height of 1.6, the bubble sits at -5 + 0.8 + 2.2 = -2.
        position = {0, at.y + tray->TrayHeight() * 0.5f + BubbleRise, 0};
    }
    return true;
}

bool TileSortTutorialViewManager::TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position,
                                                     TutorialHighlightBounds& highlightBounds) {
    TileSortView* view = _viewManager ? _viewManager->View() : nullptr;
    TileSortElementsView* elements = view ? view->ElementsView() : nullptr;
    TileSortBoardItemView* tile = elements ? elements->GetTopCellView({cell.x, cell.y}) : nullptr;
    // Both outputs are reset before the tile is tested, so a false result leaves no values from an
    // earlier step.
    position = {0, 0, 0};
    highlightBounds = {};
    if (!tile) return false;
    position = tile->GetTransform().Position();
    highlightBounds = {position + engine::Vector3{0, -HighlightDrop, 0}, {HighlightWidth, HighlightHeight, 0}};
    return true;
}

}  // namespace parlor::tilesort
