/*
 * Connects the shared tutorial code to table sort's scene: it registers the game's handlers and
 * turns board cells into world positions for the bubble and the hand. Init fetches the game view
 * manager, and both position queries walk from it to the elements view on each call. Either link
 * may be absent, and the two queries then answer differently: the bubble falls back to the origin,
 * the hand reports failure.
 */
#include "Game/Minigames/TableSort/Tutorial/TableSortTutorialViewManager.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameManager.h"
#include "Game/Minigames/TableSort/Managers/TableSortGameViewManager.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortHiddenBoxTutorialHandler.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortHiddenBoxTutorialPopUpHandler.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortLastCellHintTutorialHandler.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortSpawnerTutorialHandler.h"
#include "Game/Minigames/TableSort/Tutorial/TableSortSpawnerTutorialPopUpHandler.h"
#include "Game/Minigames/TableSort/Views/TableSortElementsView.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Game/Minigames/TableSort/Views/TableSortView.h"
#include "engine/core/Transform.h"

namespace parlor::tablesort {

namespace {

// Walks from the view manager to the elements view and gives null if a link is missing. Nothing is
// cached, so a view that appears after Init is found on the next query.
TableSortElementsView* ElementsOf(TableSortGameViewManager* viewManager) {
    TableSortView* view = viewManager ? viewManager->View() : nullptr;
    return view ? view->ElementsView() : nullptr;
}

}  // namespace

void TableSortTutorialViewManager::Init(ContextBase& context) {
    TutorialViewManagerBase::Init(context);
    _viewManager = context.TryGetService<TableSortGameViewManager>();
}

// The handlers of the base class go in first, then these five in a fixed order, each item's pop-up
// ahead of its bubble. The game manager may be null here and is passed on as it is.
void TableSortTutorialViewManager::CreateTutorialHandlers() {
    TutorialViewManagerBase::CreateTutorialHandlers();
    TableSortGameManager* gameManager = Context() ? Context()->TryGetService<TableSortGameManager>() : nullptr;
    _tutorialHandlers.push_back(std::make_unique<TableSortHiddenBoxTutorialPopUpHandler>(*this));
    _tutorialHandlers.push_back(std::make_unique<TableSortHiddenBoxTutorialHandler>(*this));
    _tutorialHandlers.push_back(std::make_unique<TableSortSpawnerTutorialPopUpHandler>(*this));
    _tutorialHandlers.push_back(std::make_unique<TableSortSpawnerTutorialHandler>(*this));
    _tutorialHandlers.push_back(std::make_unique<TableSortLastCellHintTutorialHandler>(*this, gameManager));
}

// The target is ignored, as one spot serves them all, and the result is true even without a view.
// With a field bound at y = 5 the bubble stands at y = 6.
bool TableSortTutorialViewManager::TryGetBubblePosition(BubbleTarget, engine::Vector3& position) {
    TableSortElementsView* elements = ElementsOf(_viewManager);
    position = elements ? elements->GetGameFieldBound() + engine::Vector3{0, BubbleRise, 0} : engine::Vector3{0, 0, 0};
    return true;
}

bool TableSortTutorialViewManager::TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position,
                                                      TutorialHighlightBounds& highlightBounds) {
    // Both outputs are cleared before the lookup, so a caller that gets false holds zeros and not
    // values from an earlier step.
    position = {0, 0, 0};
    highlightBounds = {};
    TableSortElementsView* elements = ElementsOf(_viewManager);
    TableSortItemViewBase* view = elements ? elements->GetCellView({cell.x, cell.y}) : nullptr;
    if (!view) return false;
    position = view->GetTransform().Position();
    // The highlight is centred a little above the item's own position. For an item at (2, 3) the
    // centre is (2, 3.25) and the frame reaches from y = 2.5 to y = 4.
    highlightBounds.center = {position.x, position.y + HighlightRise, position.z};
    highlightBounds.size = {HighlightWidth, HighlightHeight, 0};
    return true;
}

}  // namespace parlor::tablesort
