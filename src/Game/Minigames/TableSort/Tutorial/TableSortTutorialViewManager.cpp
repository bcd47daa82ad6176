#include "Game/Minigames/TableSort/Tutorial/TableSortTutorialViewManager.h"

#include "Contexts/ContextBase.h"
#include "Game/Minigames/TableSort/Managers/GameBoardManager.h"
#include "Game/Minigames/TableSort/Views/TableSortElementsView.h"

namespace parlor::tablesort {

void TableSortTutorialViewManager::Init(ContextBase& context) {
    TutorialViewManagerBase::Init(context);
    _boardManager = context.TryGetService<GameBoardManager>();
}

bool TableSortTutorialViewManager::TryGetBubblePosition(BubbleTarget, engine::Vector3& position) {
    TableSortElementsView* elements = _boardManager ? _boardManager->ElementsView() : nullptr;
    position = elements ? elements->GetGameFieldBound() : engine::Vector3{0, 0, 0};
    return elements != nullptr;
}

bool TableSortTutorialViewManager::TryGetHandPosition(const Vector3Int& cell, engine::Vector3& position,
                                                      TutorialHighlightBounds& highlightBounds) {
    position = {0, 0, 0};
    highlightBounds = {};
    if (!_boardManager) return false;
    position = _boardManager->GetCellPosition({cell.x, cell.y});
    highlightBounds = {position, {1.1f, 1.1f, 0}};
    return true;
}

}  // namespace parlor::tablesort
