/*
 * Declares the manager that stands between tile ids and their views; it owns neither of the
 * services it points to.
 */
#pragma once

#include "Game/Core/IViewDependant.h"
#include "Game/Core/ManagerBase.h"
#include "Utilities/Vector2Int.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace parlor {
class IHapticsService;
}

namespace parlor::tilesort {

class TileGrid;
class TileSortBoardItemView;
class TileSortElementsView;
class TileSortGameViewManager;

// Builds the tiles' views for each attempt and looks them up by tile id.
class TileSortGameBoardManager final : public ManagerBase, public IViewDependant {
public:
    void ResolveServices() override;
    void DeInit() override;
    // The clean-up has to come before the change, because DeInit() works on whichever view is
    // current at that moment.
    void BeforeViewChanged() override { DeInit(); }
    void OnViewChanged() override {}

    engine::Task<void> Prepare(TileGrid& grid);
    engine::Vector3 GetCellPosition(Vector2Int cell) const;
    TileSortBoardItemView* GetCellView(int tileId) const;
    bool RemoveCellView(int tileId);
    TileSortElementsView* ElementsView() const;

private:
    // Null until ResolveServices(), which is why ElementsView() and GetCellPosition() check it.
    TileSortGameViewManager* _viewManager = nullptr;
    // May stay null after ResolveServices(), as the service is optional.
    IHapticsService* _hapticsService = nullptr;
};

}  // namespace parlor::tilesort
