#pragma once

#include "Game/Core/IViewDependant.h"
#include "Game/Core/ManagerBase.h"
#include "Schemas/GeneratedCode/GameElementTouched.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor {
class IAnalyticsService;
class TutorialViewManagerBase;
}  // namespace parlor

namespace parlor::tablesort {

class PathFinderManager;
class TableSortElementsView;
class TableSortGameManager;
class TableSortGameViewManager;
class TableSortItemViewBase;
class TableSortLevel;

// Where taps on the board and the pool become moves: the model changes at the tap, so the next
// tap already sees the emptied cell, the refilled dispensers and the panel's counts; the views
// follow.
class ItemSelectionManager final : public ManagerBase, public IViewDependant {
public:
    // Resolves the game manager, analytics, the view manager, the path finder and the tutorial,
    // then takes the element view.
    void Init(ContextBase& context) override;
    void DeInit() override { Dispose(); }
    void BeforeViewChanged() override { Dispose(); }
    void OnViewChanged() override;
    void Prepare(TableSortLevel& level);
    // The tutorial's step, then the element view's taps are heard.
    void StartGame();

    // Ignored while the level is decided or the tutorial holds the tap back.
    void HandleCellClicked(Vector2Int position, TableSortItemViewBase* itemView);
    void ProceedWithBoardItem(Vector2Int position);
    void ProceedWithPooledItem(int index);

    int TouchNumber() const { return _touchNumber; }

private:
    void Dispose();
    void TrackTouch(Vector2Int position, GameElementTouched::Outcome outcome);

    TableSortLevel* _level = nullptr;
    engine::Ref<TableSortElementsView> _elementsView;
    TableSortGameManager* _gameManager = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    TableSortGameViewManager* _viewManager = nullptr;
    PathFinderManager* _pathFinder = nullptr;
    TutorialViewManagerBase* _tutorialManager = nullptr;
    int _touchNumber = 0;
    engine::Connection _taps;
    engine::Connection _poolTaps;
};

}  // namespace parlor::tablesort
