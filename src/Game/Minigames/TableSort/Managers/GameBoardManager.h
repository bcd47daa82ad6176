#pragma once

#include <vector>

#include "Game/Core/IViewDependant.h"
#include "Game/Core/ManagerBase.h"
#include "Utilities/Vector2Int.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace parlor {
class IHapticsService;
class IMatchAudio;
}

namespace parlor::tablesort {

class ItemCellModel;
class MuffinItemView;
class TableSortBoardView;
class TableSortElementsView;
class TableSortGameViewManager;
class TableSortItemViewBase;
class TableSortLevel;

// The board's views for the managers: draws the board and its elements at each launch, and
// spawns, forgets and walks out the element views the game asks for.
class GameBoardManager final : public ManagerBase, public IViewDependant {
public:
    // Resolves the view manager, haptics and the match sound (registered before it, by the
    // scene's sound installer).
    void Init(ContextBase& context) override;
    void DeInit() override;
    void BeforeViewChanged() override { DeInit(); }
    void OnViewChanged() override {}

    // Draws the board, then waits for its elements to have spawned.
    engine::Task<void> Prepare(TableSortLevel& levelModel);
    engine::Vector3 GetCellPosition(Vector2Int position) const;
    // The cell is a tappable muffin, which sways as another one passes.
    bool AnimateOnPassingBy(Vector2Int position) const;
    TableSortItemViewBase* GetCellView(Vector2Int position) const;
    bool RemoveCellView(Vector2Int position);
    MuffinItemView* SpawnViewToCell(Vector2Int position, const ItemCellModel& itemModel);
    engine::Task<void> MoveOutOfTheField(TableSortItemViewBase& view, std::vector<Vector2Int> path);

    TableSortElementsView* ElementsView() const;
    TableSortBoardView* BoardView() const;

private:
    TableSortGameViewManager* _viewManager = nullptr;
    IHapticsService* _hapticsService = nullptr;
    IMatchAudio* _matchAudio = nullptr;
    TableSortLevel* _levelModel = nullptr;
};

}  // namespace parlor::tablesort
